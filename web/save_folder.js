// The game's save folder is SDL's folder for its own files ("/libsdl/pegfall/" in
// the browser), kept in the page's IndexedDB: read in before the game starts, and
// stored again by the game after every change (platform/files.cpp calls
// Module.storeSaveFolder, which says whether the folder is being kept).
//
// One tab keeps the folder: the first to open the game holds a lock for as long as
// it is open. A second tab plays on what was saved when it opened but stores
// nothing, even once the first is closed, since its progress is older than what
// the first stored last; the page says so.
(function () {
  var folder = '/libsdl/pegfall';
  var owner = true;         // this tab keeps the folder
  var unread = false;       // the stored folder could not be read: never stored over
  var storeFailed = false;  // the latest store failed (storage full or refused)

  function notice(text) {
    var shown = document.getElementById('notice');
    if (!shown) return;
    shown.textContent = text;
    shown.hidden = false;
  }

  // Held until the page goes; only where the browser has locks (all current ones).
  function takeLock(done) {
    if (!navigator.locks || !navigator.locks.request) return done();
    navigator.locks.request('pegfall-save-folder', { ifAvailable: true }, function (lock) {
      owner = lock !== null;
      done();
      return owner ? new Promise(function () {}) : null;
    }).catch(function () { done(); });
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('save-folder');
    takeLock(function () {
      if (!owner) {
        notice('Pegfall is open in another tab, which keeps your progress: what you play here is not saved. ' +
               'Close this tab, or reload it once the other one is closed.');
      }
      FS.syncfs(true, function (error) {
        if (error) {
          unread = true;
          console.warn('Pegfall: the saved progress could not be read', error);
        }
        removeRunDependency('save-folder');
      });
    });
  });

  // One store at a time: a change made while one runs is stored when it ends, so an
  // older state never lands after a newer one. The answer is whether the folder is
  // kept: false from the first failed store until one succeeds again.
  var storing = false, again = false;
  function store() {
    storing = true;
    FS.syncfs(false, function (error) {
      if (error && !storeFailed) console.warn('Pegfall: the progress could not be stored', error);
      storeFailed = !!error;
      storing = false;
      if (again) {
        again = false;
        store();
      }
    });
  }
  Module['storeSaveFolder'] = function () {
    if (!owner || unread) return false;
    if (storing) again = true;
    else store();
    return !storeFailed;
  };
})();
