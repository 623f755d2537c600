#pragma once

namespace quillomar {

// The language of the messages and of the appended headers: that of the
// table's headers.
enum class Language { English, Chinese };

}  // namespace quillomar
