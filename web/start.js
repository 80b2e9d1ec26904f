// Starts the game where the browser can run it; elsewhere the page says what the
// browser lacks instead of failing in silence.
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');

  function say(text) {
    var message = document.getElementById('message');
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
  }

  function lacking() {
    var needs = [];
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') needs.push('WebAssembly');
    var gl = null;
    try {
      gl = document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      gl = null;
    }
    if (!gl) needs.push('WebGL 2');
    return needs;
  }

  var needs = lacking();
  if (needs.length > 0) {
    say('Pegfall needs a browser with ' + needs.join(' and ') +
        '. Please open this page in a current version of Firefox, Chrome, Edge or Safari.');
    return;
  }

  // The page's own gestures would scroll, zoom or open menus over the board.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  canvas.focus();

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function () {
      say('Pegfall stopped after an error. Reload the page to play on: your progress up to the last save is kept.');
    }
  };
  var script = document.createElement('script');
  script.src = 'pegfall.js';
  script.onerror = function () { say('Pegfall could not be loaded. Check the connection, then reload the page.'); };
  document.body.appendChild(script);
})();
