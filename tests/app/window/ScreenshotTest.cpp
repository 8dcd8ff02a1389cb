/*
 * Checks that a picture can be turned upside down in memory and written out as a PNG. The test
 * pictures carry each pixel's position in its colour, so a moved row or a swapped column shows up
 * as a wrong byte. The written file is decoded again with stb_image and compared with the source,
 * and failures are judged by the returned text, which is empty on success.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>

#include "app/window/Screenshot.h"

namespace app_window_test {
namespace {

using app::window::FlipRows;
using app::window::Picture;
using app::window::WritePng;

// Every pixel's red is its row, green its column.
Picture Rows(int width, int height) {
    Picture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are packed without padding, four bytes to a pixel: in a picture 5 wide, x 2 on
            // row 1 starts at byte (1 * 5 + 2) * 4 = 28.
            uint8_t* px = &p.rgba[static_cast<size_t>((y * width + x) * 4)];
            px[0] = static_cast<uint8_t>(y), px[1] = static_cast<uint8_t>(x), px[2] = 7, px[3] = 255;
        }
    return p;
}

TEST(Screenshot, FlipRowsReversesTheRowsAndKeepsEachRowIntact) {
    // Odd heights have a middle row that must stay where it is; even ones swap every row.
    for (int height : {1, 2, 3, 8}) {
        SCOPED_TRACE(height);
        Picture p = Rows(5, height);
        FlipRows(p);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 5; ++x) {
                const uint8_t* px = &p.rgba[static_cast<size_t>((y * 5 + x) * 4)];
                ASSERT_EQ(px[0], height - 1 - y);
                ASSERT_EQ(px[1], x);
            }
    }
}

TEST(Screenshot, WritesAPngThatReadsBackTheSameOrSaysWhyNot) {
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Picture picture = Rows(7, 3);
    const auto file = dir / "rows.png";
    ASSERT_EQ(WritePng(picture, file), "");
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file holds, so the bytes line
    // up with picture.rgba.
    unsigned char* read = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 3);
    EXPECT_TRUE(std::equal(picture.rgba.begin(), picture.rgba.end(), read));
    stbi_image_free(read);

    const auto missing = dir / "no-such-folder" / "shot.png";
    const std::string error = WritePng(picture, missing);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the reason after the colon is left open.
    EXPECT_EQ(error.rfind("cannot write " + missing.string() + ": ", 0), 0u) << error;
    EXPECT_NE(WritePng(Picture{4, 4, {}}, file).find("does not match"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app_window_test
