// Runs inside the program's own script, before main(): the saves folder is
// read back from IndexedDB, the page's script and settings put in place.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var page = Module.pindrake;
  Object.assign(ENV, page.environment);
  if (page.scriptText !== null) FS.writeFile('/script.txt', page.scriptText);
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (!error) {
      if (FS.readdir('/saves').length <= 2) console.log('saves: none stored yet; starting with defaults');
      return removeRunDependency('saves');
    }
    // A store that cannot be read would fail every later save too: the tab that
    // owns the saves makes it anew; a second tab leaves it to that one.
    if (page.savesElsewhere) {
      console.warn('saves: cannot read the stored saves (' + error + '); starting with defaults');
      return removeRunDependency('saves');
    }
    console.warn('saves: cannot read the stored saves (' + error + '); starting with defaults in a new store');
    if (IDBFS.dbs['/saves']) IDBFS.dbs['/saves'].close();
    delete IDBFS.dbs['/saves'];
    var removal = indexedDB.deleteDatabase('/saves');
    var started = false;
    removal.onsuccess = removal.onerror = removal.onblocked = function (e) {
      if (e.type !== 'success') console.warn('saves: the damaged store is not removed yet (' + e.type + ')');
      if (started) return;
      started = true;
      removeRunDependency('saves');
    };
  });
  // Every file the game saves goes into place by a rename: each such rename in
  // the saves folder is written through, whichever part of the game saved.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf('/saves/') === 0) page.writeSavesThrough();
  };
  // One write-through at a time; a save made meanwhile is written after it.
  var writing = false, again = false;
  page.writeSavesThrough = function () {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.warn('saves: cannot store the saves (' + error + ')');
      else page.savesWritten++;
      if (again) { again = false; page.writeSavesThrough(); }
    });
  };
});
