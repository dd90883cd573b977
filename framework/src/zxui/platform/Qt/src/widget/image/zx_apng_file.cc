/*
 * Splits an animated PNG into frames and turns single frames back into pictures. Parsing cuts the
 * bytes into chunks, takes the canvas size from the header, opens a frame at each frame control
 * and appends the image data that follows to it. Decoding goes the other way: it builds a small
 * PNG in memory from the frame's size and data plus the chunks all frames share, and hands that to
 * Qt's own PNG reader. The bounds on size and frame count are checked before any pixels are
 * decoded.
 */
#include "zxui/platform/Qt/src/widget/image/zx_apng_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QtEndian>

#include "base/log.h"

namespace zxui {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = sizeof kSignature - 1;
constexpr qsizetype kWord = 4;

// The chunks' fields, as they are stored.
#pragma pack(push, 1)
struct ImageHeader {
  qint32_be width, height;
  // Kept as raw bytes because they go unchanged into the header of each rebuilt frame.
  char pixel_format[5];
};
struct AnimationControl {
  qint32_be frame_count, play_count;
};
struct FrameControl {
  quint32_be sequence_number;
  qint32_be width, height, x, y;
  quint16_be delay_numerator, delay_denominator;
  ApngFile::Dispose dispose;
  uint8_t blend;
};
#pragma pack(pop)

struct Chunk {
  // The exact size check relies on the packing above: FrameControl takes 26 bytes in the file, but
  // would be padded to 28 without it and match no chunk. The bytes are copied out because chunk
  // data can start at any address.
  template <typename Fields>
  std::optional<Fields> As(std::string_view wanted_type) const {
    if (type != wanted_type || data.size() != sizeof(Fields)) return std::nullopt;
    Fields fields;
    std::memcpy(&fields, data.data(), sizeof fields);
    return fields;
  }

  // Both views point into the caller's bytes, which must outlive the chunk.
  std::string_view type;
  QByteArrayView data;
};

// The whole chunks at the start of a PNG file, up to its end marker.
std::vector<Chunk> SplitChunks(QByteArrayView bytes) {
  constexpr qsizetype kFraming = 3 * kWord;  // Length, type and checksum.
  std::vector<Chunk> chunks;
  if (!bytes.startsWith(kSignature)) return chunks;
  bytes = bytes.sliced(kSignatureSize);
  while (bytes.size() >= kFraming && (chunks.empty() || chunks.back().type != "IEND")) {
    const qsizetype length = qFromBigEndian<quint32>(bytes.data());
    // Subtracting the framing from what is left, which the loop condition keeps from going
    // negative, avoids adding to a length read from the file. A chunk that is cut short ends the
    // list, so a truncated file lacks IEND at its back.
    if (length > bytes.size() - kFraming) break;
    chunks.push_back({{bytes.data() + kWord, kWord}, bytes.sliced(2 * kWord, length)});
    bytes = bytes.sliced(kFraming + length);
  }
  return chunks;
}

// The checksum PNG uses, one table lookup per byte. The table is built at compile time.
quint32 Crc32(QByteArrayView bytes) {
  static constexpr auto kTable = [] {
    constexpr quint32 kPolynomial = 0xEDB88320;
    std::array<quint32, 256> table{};
    for (quint32 byte = 0; byte < table.size(); ++byte) {
      quint32 crc = byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
      table[byte] = crc;
    }
    return table;
  }();
  quint32 crc = ~0u;
  for (const char byte : bytes) crc = (crc >> 8) ^ kTable[static_cast<uint8_t>(crc ^ byte)];
  return ~crc;
}

QByteArray Word(quint32 value) {
  QByteArray bytes(kWord, Qt::Uninitialized);
  qToBigEndian(value, bytes.data());
  return bytes;
}

// The checksum covers the type and the data but not the length, hence the separate `body`. `type`
// must have four characters.
QByteArray MakeChunk(std::string_view type, QByteArrayView data) {
  const QByteArray body = QByteArray(type.data(), kWord).append(data);
  return Word(static_cast<quint32>(data.size())) + body + Word(Crc32(body));
}

// The delay is a fraction of a second: 1/30 gives 33 ms, and 5/0 counts as 5/100 and gives 50 ms.
// A numerator of 0 is raised to 10 ms.
int DelayOf(const FrameControl& control) {
  constexpr int kDefaultDenominator = 100;
  // "As fast as possible" must not keep the event loop busy.
  constexpr int kMinDelayMs = 10;
  const int denominator = control.delay_denominator;
  return std::max(kMinDelayMs, control.delay_numerator * 1000 /
                                   (denominator ? denominator : kDefaultDenominator));
}

std::optional<ApngFile::Frame> ParseFrame(const Chunk& chunk, const QSize& canvas) {
  const auto control = chunk.As<FrameControl>("fcTL");
  if (!control) return std::nullopt;
  const int x = control->x, y = control->y, width = control->width, height = control->height;
  // Comparing with `canvas.width() - x` rather than adding `x + width` cannot overflow, as `x` is
  // already known not to be negative.
  const bool is_inside = x >= 0 && y >= 0 && width > 0 && height > 0 &&
                         width <= canvas.width() - x && height <= canvas.height() - y;
  // `dispose` is a raw byte from the file, so it can hold a value that the enum does not name.
  if (!is_inside || control->dispose > ApngFile::Dispose::kRestore) return std::nullopt;
  return {
      {QRect(x, y, width, height), DelayOf(*control), control->dispose, control->blend != 0, {}}};
}

// A canvas of 2048 x 2048 is exactly at the first limit, and with 64 frames exactly at the second;
// a 65th frame is refused. The product is formed once the area has passed its own limit, so it
// fits in 64 bits.
bool IsWithinBounds(const QSize& canvas, int frame_count) {
  const int64_t area = int64_t{canvas.width()} * canvas.height();
  const char* broken = area > ApngFile::kMaxCanvasPixels                  ? "canvas"
                       : area * frame_count > ApngFile::kMaxPixelsPerPlay ? "canvas times frames"
                                                                          : nullptr;
  if (broken) {
    KLOG(kError) << "refused an animated PNG of " << canvas.width() << " x " << canvas.height()
                 << " pixels and " << frame_count << " frames: its " << broken
                 << " is above the limit";
  }
  return !broken;
}

}  // namespace

// The announcement counts if it comes before the image data. A head that ends inside a chunk is
// fine, since the whole chunks before it are still examined.
bool ApngFile::IsAnimated(QByteArrayView head) {
  for (const Chunk& chunk : SplitChunks(head)) {
    if (chunk.type == "acTL") return true;
    if (chunk.type == "IDAT") break;
  }
  return false;
}

std::optional<ApngFile> ApngFile::Parse(QByteArrayView bytes) {
  const std::vector<Chunk> chunks = SplitChunks(bytes);
  if (chunks.empty() || chunks.back().type != "IEND") return std::nullopt;
  const auto header = chunks.front().As<ImageHeader>("IHDR");
  if (!header || header->width <= 0 || header->height <= 0) return std::nullopt;

  ApngFile file;
  file.size_ = QSize(header->width, header->height);
  file.pixel_format_ = QByteArray(header->pixel_format, sizeof header->pixel_format);
  std::vector<Frame>& frames = file.frames_;
  int frame_count = 0;
  for (const Chunk& chunk : chunks) {
    if (const auto animation = chunk.As<AnimationControl>("acTL")) {
      frame_count = animation->frame_count;
      // A negative count becomes 0, which plays for ever.
      file.play_count_ = std::max<int>(animation->play_count, 0);
      if (!IsWithinBounds(file.size_, frame_count)) return std::nullopt;
    } else if (chunk.type == "fcTL") {
      const auto frame = ParseFrame(chunk, file.size_);
      if (!frame) return std::nullopt;
      frames.push_back(*frame);
    } else if (chunk.type == "IDAT") {
      // Without a frame control before it, this is a picture for readers that cannot animate.
      if (!frames.empty()) frames.back().data.append(chunk.data);
    } else if (chunk.type == "fdAT") {
      if (frames.empty() || chunk.data.size() < kWord) return std::nullopt;
      frames.back().data.append(chunk.data.sliced(kWord));  // After its sequence number.
    } else if (chunk.type == "PLTE" || chunk.type == "tRNS") {
      file.shared_chunks_ += MakeChunk(chunk.type, chunk.data);
    }
  }
  // The announced count must match the frames found. Without a valid acTL it stays 0, so a plain
  // PNG is rejected here too.
  const bool is_whole = !frames.empty() && std::ssize(frames) == frame_count &&
                        std::ranges::none_of(frames, &QByteArray::isEmpty, &Frame::data);
  return is_whole ? std::optional(std::move(file)) : std::nullopt;
}

// Wraps the frame as a plain PNG of its own.
QImage ApngFile::Decode(const Frame& frame) const {
  // The header carries the frame's size, not the canvas's, so the decoded picture covers just
  // `frame.area`.
  const QByteArray header = Word(frame.area.width()) + Word(frame.area.height()) + pixel_format_;
  const QByteArray png = kSignature + MakeChunk("IHDR", header) + shared_chunks_ +
                         MakeChunk("IDAT", frame.data) + MakeChunk("IEND", {});
  return QImage::fromData(png, "png");
}

}  // namespace zxui
