#pragma once

namespace quillomar {

// Has PROJ read its database, proj.db, from this module's own folder,
// where the Windows build and package put it beside the program: Windows
// has no shared folder of PROJ's to look in, and the user is asked to set
// nothing.
void UseProjDataBesideModule();

}  // namespace quillomar
