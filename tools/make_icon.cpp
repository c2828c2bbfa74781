// Turns the icon's pixel table into the icon file (32 x 32, 16 colours) and, on request, into
// PNG pictures of other sizes for the desktop's icon theme.
// Usage: make_icon TABLE OUT.ico [SIZE OUT.png]...
#include <QGuiApplication>
#include <QImage>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Side of the square in pixels. The mask loop takes 8 pixels per byte and adds no padding, and
// bitmap rows must fill whole groups of 4 bytes, so the layout below relies on a multiple of 32.
constexpr int kSide = 32;

struct Table {
    std::array<std::array<std::uint8_t, 3>, 16> palette{};
    // Palette position of each letter. The dot means transparent and needs no entry here.
    std::map<char, int> index;
    std::vector<std::string> rows;
};

// Fills the table and checks it completely, so that iconFile and picture can index rows and look
// up letters without checks of their own.
bool readTable(const char* path, Table& table) {
    std::ifstream in(path);
    std::string line;
    enum { None, Palette, Pixels } part = None;
    while (std::getline(in, line)) {
        // A leading # marks a comment in the pixel section too, so a pixel row cannot begin with
        // that letter.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line == "palette" || line == "pixels") {
            part = line == "palette" ? Palette : Pixels;
            continue;
        }
        if (part == Palette) {
            std::istringstream fields(line);
            char letter = 0;
            int i = 0, r = 0, g = 0, b = 0;
            if (!(fields >> letter >> i >> r >> g >> b) || i < 0 || i > 15) {
                return false;
            }
            table.index[letter] = i;
            table.palette[i] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                static_cast<std::uint8_t>(b)};
        } else if (part == Pixels) {
            table.rows.push_back(line);
        }
    }
    // A file that could not be opened also fails here, with zero rows.
    if (table.rows.size() != kSide) {
        return false;
    }
    for (const std::string& row : table.rows) {
        if (row.size() != kSide) {
            return false;
        }
        for (char c : row) {
            if (c != '.' && table.index.count(c) == 0) {
                return false;
            }
        }
    }
    return true;
}

// Low byte first, as the icon format wants: 744, which is 0x2E8, goes out through put32 as E8 02
// 00 00.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The standard icon file layout: directory, one entry, a 4-bit bitmap and its mask.
std::vector<std::uint8_t> iconFile(const Table& table) {
    // Two pixels share a byte, so the pixels take 32 * 32 / 2 = 512 bytes; a mask row of 32 bits
    // takes 4, so the mask takes 128. With the header and palette the image is 40 + 64 + 512 + 128
    // = 744 bytes.
    constexpr unsigned kHeader = 40, kPalette = 16 * 4, kPixels = kSide * kSide / 2,
                       kMask = kSide * 4;
    constexpr unsigned kImage = kHeader + kPalette + kPixels + kMask;
    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, 1);  // one image
    out.insert(out.end(), {kSide, kSide, 16, 0});
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, kImage);
    // The image starts right after the 6-byte directory and its single 16-byte entry, at offset
    // 22.
    put32(out, 6 + 16);
    put32(out, kHeader);
    put32(out, kSide);
    put32(out, kSide * 2);  // the pixels and the mask
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // uncompressed
    put32(out, kPixels + kMask);
    // Four unused fields complete the 40 bytes announced as the header's size.
    for (int i = 0; i < 4; ++i) {
        put32(out, 0);
    }
    // Palette entries are stored blue first, with a fourth byte of zero.
    for (const auto& [r, g, b] : table.palette) {
        out.insert(out.end(), {b, g, r, 0});
    }
    for (int y = kSide - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < kSide; x += 2) {
            const auto at = [&](int col) {
                const char c = table.rows[y][col];
                // A transparent pixel still needs a colour index; 0 will do because the mask hides
                // it.
                return c == '.' ? 0 : table.index.at(c);
            };
            // The left pixel goes in the high half: indices 3 and 10 make 0x3A.
            out.push_back(static_cast<std::uint8_t>(at(x) << 4 | at(x + 1)));
        }
    }
    // In the mask a set bit means transparent, and the leftmost pixel is the highest bit: two dots
    // followed by six letters give 0xC0.
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 8) {
            std::uint8_t bits = 0;
            for (int k = 0; k < 8; ++k) {
                bits = static_cast<std::uint8_t>(bits << 1 | (table.rows[y][x + k] == '.'));
            }
            out.push_back(bits);
        }
    }
    return out;
}

QImage picture(const Table& table) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const char c = table.rows[y][x];
            if (c == '.') {
                image.setPixel(x, y, 0);
            } else {
                const auto& [r, g, b] = table.palette[table.index.at(c)];
                image.setPixel(x, y, qRgba(r, g, b, 255));
            }
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, the two files and then whole pairs always add up to an odd count.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s TABLE OUT.ico [SIZE OUT.png]...\n", argv[0]);
        return 2;
    }
    Table table;
    if (!readTable(argv[1], table)) {
        std::fprintf(stderr, "%s: not a 32 x 32 pixel table with its palette\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> ico = iconFile(table);
    std::ofstream(argv[2], std::ios::binary)
        .write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (argc > 3) {
        // Qt is shown the program name alone, so it does not try to read the sizes and paths. It
        // keeps a reference to this count, which therefore has to live as long as app.
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        const QImage image = picture(table);
        for (int i = 3; i < argc; i += 2) {
            const int size = std::stoi(argv[i]);
            // Fast transformation picks the nearest pixel without blending, which keeps the edges
            // hard. Each size is scaled from the 32-pixel picture, not from the previous result.
            if (!image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", argv[i + 1]);
                return 1;
            }
        }
    }
    return 0;
}
