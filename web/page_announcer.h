#pragma once

class QWidget;

namespace quillomar {

// Qt draws the page's window on a canvas, which screen readers cannot read,
// and in the browser it has no accessibility of its own. From this call on,
// what `window` has a screen reader say (each new result, the About message)
// and the text of each message box while it is open are written into the
// page's live regions, #announcement and #alert, which screen readers read as
// they change.
void AnnounceInPage(QWidget& window);

}  // namespace quillomar
