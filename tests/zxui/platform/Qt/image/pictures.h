#pragma once

#include <string>
#include <vector>

#include <QImage>

// Encoded pictures for the tests.
namespace kelmar::test {

QImage Solid(QSize size, QColor color);
std::string Encode(const QImage& image, const char* format = "png");
inline std::string Png(QSize size, QColor color) { return Encode(Solid(size, color)); }
// Red on its left half, and clear on the other.
inline constexpr char kHalfRedSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<rect width="20" height="20" fill="red"/></svg>)";

inline constexpr QSize kMovieSize(8, 8);

// One frame for each colour. It plays once.
std::string Gif(const std::vector<QColor>& colors);

struct ApngFrame {
  enum Dispose : char { kKeep, kClear, kRestore };

  QColor color;
  QRect area = {{}, kMovieSize};
  Dispose dispose = kKeep;
  bool blends = false;
  int delay_centiseconds = 2;
};

struct ApngOptions {
  QSize canvas = kMovieSize;
  int plays = 1;
  // A black picture, ahead of the frames, for readers that cannot animate.
  bool has_fallback = false;
};

std::string Apng(const std::vector<ApngFrame>& frames, const ApngOptions& options = {});

}  // namespace kelmar::test
