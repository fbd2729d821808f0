#pragma once
// UTF-8 to code points for scanning the text assets.
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen::fonts {

// Malformed sequences are an error: a broken table must not silently lose glyphs.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace assetgen::fonts
