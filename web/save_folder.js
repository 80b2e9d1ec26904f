// The game's save folder is SDL's folder for its own files ("/libsdl/pegfall/" in
// the browser), kept in the page's IndexedDB: read in before the game starts, and
// stored again by the game after every change (platform/files.cpp calls
// Module.storeSaveFolder).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/libsdl/pegfall';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('save-folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Pegfall: the saved progress could not be read', error);
    removeRunDependency('save-folder');
  });
});

// One store at a time: a change made while one runs is stored when it ends, so an
// older state never lands after a newer one.
Module['storeSaveFolder'] = (function () {
  var storing = false, again = false;
  function store() {
    storing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Pegfall: the progress could not be stored', error);
      storing = false;
      if (again) {
        again = false;
        store();
      }
    });
  }
  return function () {
    if (storing) again = true;
    else store();
  };
})();
