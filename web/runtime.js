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
    if (error) console.warn('saves: cannot read the stored saves (' + error + '); starting with defaults');
    removeRunDependency('saves');
  });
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
