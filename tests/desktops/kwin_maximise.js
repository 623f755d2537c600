// Loaded into KWin by desktop_test.sh: for the window titled Quillomar, now
// or once it maps, prints into KWin's log the desktop entry KWin matched it
// to, and maximises it, as a double-click on its caption would.
function maximise(window) {
  if (window.caption !== "Quillomar") return;
  print("quillomar: desktop entry " + window.desktopFileName);
  window.setMaximize(true, true);
}
workspace.clientList().forEach(maximise);
workspace.clientAdded.connect(maximise);
