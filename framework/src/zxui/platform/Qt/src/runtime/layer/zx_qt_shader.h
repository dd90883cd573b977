#pragma once

#include <QGradient>

namespace zxui {

class Shader;

// The toolkit's shaders as Qt gradients.
class ZXQtShader {
 public:
  // A null or unknown shader gives a gradient of type `QGradient::NoGradient`.
  static QGradient BuildShader(const Shader* shader);
};

}  // namespace zxui
