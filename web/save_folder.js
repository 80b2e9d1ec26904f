// The game's save folder is SDL's folder for its own files ("/libsdl/pegfall/" in
// the browser), kept in the page's IndexedDB: read in before the game starts, and
// written back by the game after every change (platform/files.cpp).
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
