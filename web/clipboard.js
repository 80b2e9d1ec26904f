// The clipboard of the page for the game's export and import (platform/clipboard.cpp).
// The game asks for the clipboard's text when the player pastes and must have it at
// once, while the browser's clipboard API answers later, so the page keeps the
// latest text it knows: what the game copied, what a paste event brought, and the
// system clipboard where the browser lets the page read it without asking.
//
// The browser fires its paste event only for a Ctrl+V whose key press was let
// through, and SDL holds back every key pressed with Ctrl. So the page keeps the
// V of Ctrl+V (Cmd+V) from SDL, and every paste event, whether from the keys or the
// browser's menu, hands the game its text and then a Ctrl+V of its own.
Module['pageClipboard'] = (function () {
  var text = '';

  addEventListener('keydown', function (e) {
    if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === 'v' || e.key === 'V')) e.stopImmediatePropagation();
  }, true);
  document.addEventListener('paste', function (e) {
    var pasted = e.clipboardData && e.clipboardData.getData('text/plain');
    if (!pasted) return;
    e.preventDefault();
    text = pasted;
    if (Module['_pegfall_pasted']) Module['_pegfall_pasted']();
  }, true);

  // On coming back to the page, where reading was allowed before: never asked for,
  // since the question would pop up at every return.
  function follow() {
    if (!navigator.clipboard || !navigator.clipboard.readText || !navigator.permissions) return;
    navigator.permissions.query({ name: 'clipboard-read' }).then(function (permission) {
      if (permission.state !== 'granted') return;
      return navigator.clipboard.readText().then(function (read) { if (read) text = read; });
    }).catch(function () {});
  }
  addEventListener('focus', follow);

  // Where the clipboard API refuses (an older browser, a page that is not secure),
  // the older copy command on a selected field, which leaves the focus where it was.
  function copyByCommand(copied) {
    var field = document.createElement('textarea');
    var focused = document.activeElement;
    field.value = copied;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.opacity = '0';
    document.body.appendChild(field);
    field.select();
    try {
      document.execCommand('copy');
    } catch (e) {
      // The text stays in the page's clipboard, and shown in the game to select.
    }
    document.body.removeChild(field);
    if (focused && focused.focus) focused.focus();
  }

  // A read the player asked for with the game's Paste button: the browser may ask
  // the player first, and then tells the game whether it could read.
  function readSystem() {
    function answer(refused) { Module['_pegfall_clipboard_read'](refused ? 1 : 0); }
    if (!navigator.clipboard || !navigator.clipboard.readText) return answer(true);
    navigator.clipboard.readText().then(function (read) {
      text = read;
      answer(false);
    }, function () { answer(true); });
  }

  return {
    read: function () { return text; },
    readSystem: readSystem,
    write: function (copied) {
      text = copied;
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(copied).catch(function () { copyByCommand(copied); });
      } else {
        copyByCommand(copied);
      }
    }
  };
})();
