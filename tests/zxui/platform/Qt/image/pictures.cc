/*
 * Produces the tests' pictures as byte strings. Still pictures go through Qt's encoders, while the
 * GIF and APNG movies are put together byte by byte, which gives control over frames, delays and
 * play counts. The APNG writer builds every part as a checksummed chunk from the helpers at the
 * top.
 */
#include "pictures.h"

#include <QBuffer>

namespace kelmar::test {
namespace {

using namespace std::string_literals;

// Writes the lowest `size` bytes, highest first. Three bytes of a QRgb therefore drop its alpha
// and leave red, green, blue.
std::string BigEndian(uint32_t value, int size = 4) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
  return bytes;
}

std::string Chunk(const std::string& type, const std::string& data) {
  uint32_t crc = ~0u;
  for (const uint8_t byte : type + data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xEDB88320 : crc >> 1;
  }
  // The length counts the data alone, whereas the checksum covers the type as well.
  return BigEndian(data.size()) + type + data + BigEndian(~crc);
}

// Unfiltered RGBA rows, deflated.
std::string PixelData(QSize size, QColor color) {
  // Each row starts with a zero byte, PNG's mark for an unfiltered row.
  std::string row = "\0"s;
  // Qt keeps alpha in the top byte; the shift drops it and it is added again at the end, so opaque
  // red 0xFFFF0000 becomes 0xFF0000FF.
  for (int x = 0; x < size.width(); ++x) row += BigEndian(color.rgba() << 8 | color.alpha());
  constexpr int kLengthPrefix = 4;
  // qCompress puts a length of four bytes ahead of the zlib stream, which PNG does not expect.
  return qCompress(QByteArray::fromStdString(row).repeated(size.height()))
      .mid(kLengthPrefix)
      .toStdString();
}

}  // namespace

QImage Solid(QSize size, QColor color) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

std::string Encode(const QImage& image, const char* format) {
  QBuffer buffer;
  image.save(&buffer, format);
  return buffer.data().toStdString();
}

// With 128 colours a code is one byte, and a reset before each pixel keeps it so.
std::string Gif(const std::vector<QColor>& colors) {
  const std::string size = "\x08\0\x08\0"s;
  std::string palette;
  for (const QColor& color : colors) palette += BigEndian(color.rgb(), 3);
  palette.resize(128 * 3);

  std::string gif = "GIF89a" + size + "\xF6\0\0"s + palette;
  for (char index = 0; index < std::ssize(colors); ++index) {
    std::string codes;
    for (int i = 0; i < kMovieSize.width() * kMovieSize.height(); ++i) codes += "\x80"s + index;
    codes += '\x81';
    gif += "\x21\xF9\x04\0\x02\0\0\0"s + "\x2C\0\0\0\0"s + size + "\0\x07"s;
    // The size must fit into one byte: 64 pixels of two codes and the end code make 129.
    gif += static_cast<char>(codes.size()) + codes + '\0';
  }
  return gif + ';';
}

std::string Apng(const std::vector<ApngFrame>& frames, const ApngOptions& options) {
  const auto pair = [](int a, int b) { return BigEndian(a) + BigEndian(b); };
  std::string png = "\x89PNG\r\n\x1a\n";
  png += Chunk("IHDR", pair(options.canvas.width(), options.canvas.height()) + "\x08\x06\0\0\0"s);
  png += Chunk("acTL", pair(frames.size(), options.plays));
  if (options.has_fallback) png += Chunk("IDAT", PixelData(options.canvas, Qt::black));

  uint32_t sequence = 0;
  for (const auto& [color, area, dispose, blends, delay] : frames) {
    // Without a fallback the first frame is also the still image and goes into IDAT, which has no
    // sequence number. Three frames then number their chunks fcTL 0, fcTL 1, fdAT 2, fcTL 3, fdAT
    // 4.
    const bool is_default_image = sequence == 0 && !options.has_fallback;
    png += Chunk("fcTL", BigEndian(sequence++) + pair(area.width(), area.height()) +
                             pair(area.x(), area.y()) + BigEndian(delay, 2) + BigEndian(0, 2) +
                             char{dispose} + char{blends});
    const std::string data = PixelData(area.size(), color);
    png += is_default_image ? Chunk("IDAT", data) : Chunk("fdAT", BigEndian(sequence++) + data);
  }
  return png + Chunk("IEND", "");
}

}  // namespace kelmar::test
