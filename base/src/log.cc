/*
 * Collects a log line from streamed values and writes it to stderr, to a size-limited file, or
 * both. A `Line` gathers text through its operators, and its destructor passes a record to the
 * single `Writer`. That first calls the interceptors without its lock, then formats and writes
 * under it, so lines from different threads do not mix. One mutex guards the outputs, the list of
 * interceptors and their call counts.
 */
#include "base/log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "base/scoped.h"

namespace base::log {
namespace {

std::atomic<Level> g_level = Level::kInfo;

// Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole path is
// kept.
std::string_view BaseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The longest start of `text` that fits the cap and does not split a UTF-8 character.
std::string_view CappedPart(std::string_view text) {
  if (text.size() <= kMaxLogValueSize) return text;
  size_t end = kMaxLogValueSize;
  // The byte at `end` is the first one dropped. If the cap falls between the bytes C3 and A9 of
  // one character, that byte is A9, and `end` moves back so that C3 goes too.
  const auto is_continuation = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (end > 0 && is_continuation(text[end])) --end;
  return text.substr(0, end);
}

// Control characters are written as escapes, so that a value, which may come from outside, can
// neither start a line of its own in the log nor steer the terminal that shows it.
void AppendEscaped(std::string& line, std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable. An escape character,
    // 0x1B, comes out as `\x1b`.
    if ((byte >= 0x20 && byte != 0x7F) || character == '\t') {
      line += character;
    } else if (character == '\n') {
      line += "\\n";
    } else if (character == '\r') {
      line += "\\r";
    } else {
      line.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xF]);
    }
  }
}

std::string Format(const Record& record) {
  std::string line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
  line.append(" [").append(std::to_string(static_cast<int>(record.level))).append("] ");
  line.append(record.file).append(":").append(std::to_string(record.line)).append(" ");
  line.append(record.function).append(": ");
  AppendEscaped(line, record.text);
  return line.append("\n");
}

class Writer {
 public:
  // Never destroyed: lines are logged while the process exits.
  static Writer& Get() {
    static auto* writer = new Writer;
    return *writer;
  }

  void SetDir(const std::string& dir) {
    const std::lock_guard lock(mutex_);
    file_.close();
    // An empty directory turns the file output off.
    if (dir.empty()) return;
    dir_.setPath(QString::fromStdString(dir));
    dir_.mkpath(".");
    OpenFile();
  }

  void SetPrintf(bool enabled) {
    const std::lock_guard lock(mutex_);
    printf_ = enabled;
  }

  InterceptorId AddInterceptor(std::function<void(const Record&)> interceptor) {
    const std::lock_guard lock(mutex_);
    interceptors_.push_back(std::make_shared<Interceptor>(++last_id_, std::move(interceptor)));
    return last_id_;
  }

  // Waits for the calls that other threads are making to it.
  void RemoveInterceptor(InterceptorId id) {
    std::unique_lock lock(mutex_);
    const auto found = std::ranges::find(interceptors_, id, &Interceptor::id);
    if (found == interceptors_.end()) return;
    const std::shared_ptr<Interceptor> removed = *found;
    interceptors_.erase(found);
    // `Intercept` works on a copy of the list, so erasing the entry is not enough; this flag stops
    // calls that have not begun.
    removed->removed = true;
    // An interceptor that removes itself would otherwise wait for its own call to end. With two
    // calls running, one of them on this thread, the wait ends at 1. Afterwards no other thread is
    // inside the interceptor, and what it uses may be destroyed.
    const int own_calls = t_calling == removed.get() ? 1 : 0;
    call_ended_.wait(lock, [&] { return removed->calls == own_calls; });
  }

  void Write(const Record& record) {
    // Comes before the lock, since an interceptor may log and so enter `Write` again on this
    // thread. Interceptors get the record even when both outputs are off.
    if (!t_calling) Intercept(record);
    const std::lock_guard lock(mutex_);
    if (!printf_ && !file_.isOpen()) return;
    const std::string line = Format(record);
    if (printf_) std::fwrite(line.data(), 1, line.size(), stderr);
    if (file_.isOpen()) Append(line);
  }

 private:
  void OpenFile() {
    file_.setFileName(dir_.filePath("kelmar.log"));
    // Append mode puts the position at the end of an existing file, so `Append` can use `pos()` as
    // its size. Without a buffer, a line is not held back in the process if it crashes.
    file_.open(QIODevice::Append | QIODevice::Unbuffered);
  }

  void Append(std::string_view line) {
    // A line longer than a whole file is cut, since even a new file could not hold it.
    const auto size = std::min<qint64>(std::ssize(line), kMaxLogFileSize);
    if (file_.pos() + size > kMaxLogFileSize) {
      const QString older = dir_.filePath("kelmar.1.log");
      // Renaming fails if the target exists, so the older file goes first; only one is kept. If
      // the rename fails all the same, the full file is deleted, which still bounds the disk
      // space.
      QFile::remove(older);
      if (!file_.rename(older)) file_.remove();
      // Sets the name again too, because a successful rename leaves `file_` with the older file's
      // name.
      OpenFile();
    }
    file_.write(line.data(), size);
  }

  struct Interceptor {
    Interceptor(InterceptorId id, std::function<void(const Record&)> call)
        : id(id), call(std::move(call)) {}

    const InterceptorId id;
    const std::function<void(const Record&)> call;
    // Guarded by the writer's mutex.
    int calls = 0;
    bool removed = false;
  };

  // Calls each interceptor with no lock held, so that it may log, report or take locks of its own.
  void Intercept(const Record& record) {
    std::vector<std::shared_ptr<Interceptor>> interceptors;
    {
      const std::lock_guard lock(mutex_);
      if (interceptors_.empty()) return;
      interceptors = interceptors_;
    }
    for (const auto& interceptor : interceptors) {
      {
        const std::lock_guard lock(mutex_);
        if (interceptor->removed) continue;
        // Counted under the same lock as the check of `removed`, so `RemoveInterceptor` either
        // prevents this call or waits for it.
        ++interceptor->calls;
      }
      {
        const ScopedValue calling(t_calling, interceptor.get());
        if (interceptor->call) interceptor->call(record);
      }
      const std::lock_guard lock(mutex_);
      --interceptor->calls;
      call_ended_.notify_all();
    }
  }

  // The interceptor that this thread is calling; what it logs reaches no interceptor.
  static thread_local const Interceptor* t_calling;

  std::mutex mutex_;
  std::condition_variable call_ended_;
  std::vector<std::shared_ptr<Interceptor>> interceptors_;
  InterceptorId last_id_ = 0;
  bool printf_ = false;
  QDir dir_;
  QFile file_;
};

thread_local const Writer::Interceptor* Writer::t_calling = nullptr;

}  // namespace

// Relaxed order is enough, as no other data is published through the level.
Level GetLogLevel() { return g_level.load(std::memory_order_relaxed); }
void SetLogLevel(Level level) { g_level.store(level, std::memory_order_relaxed); }
void SetLogDir(const std::string& dir) { Writer::Get().SetDir(dir); }
void SetLogPrintf(bool enabled) { Writer::Get().SetPrintf(enabled); }

InterceptorId AddLogPreInterceptorFunction(std::function<void(const Record&)> interceptor) {
  return Writer::Get().AddInterceptor(std::move(interceptor));
}

void RemoveLogPreInterceptorFunction(InterceptorId id) { Writer::Get().RemoveInterceptor(id); }

Line::Line(Level level, const Location& location) : level_(level), location_(location) {}

Line::~Line() {
  // The record lasts only for this call, so an interceptor must copy what it wants to keep.
  Writer::Get().Write(
      {level_, BaseName(location_.file()), location_.line(), location_.function(), text_});
}

Line& Line::operator<<(std::string_view text) {
  const std::string_view kept = CappedPart(text);
  text_ += kept;
  // The cap applies to each streamed value, not to the line. If 10 of 25 bytes fit, the text ends
  // in `... (15 bytes more)`.
  if (kept.size() < text.size())
    text_.append("... (").append(std::to_string(text.size() - kept.size())).append(" bytes more)");
  return *this;
}

Line& Line::operator<<(const char* text) {
  // A string view must not be built from a null pointer.
  return *this << std::string_view(text ? text : "nullptr");
}

Line& Line::operator<<(char character) { return *this << std::string_view(&character, 1); }

Line& Line::operator<<(bool value) { return *this << (value ? "true" : "false"); }

// Qt writes six significant digits by default, so 0.1234567 is logged as 0.123457.
Line& Line::operator<<(double value) { return *this << QByteArray::number(value).constData(); }

Line& Line::operator<<(const void* pointer) {
  if (!pointer) return *this << "nullptr";
  return *this << "0x" << QByteArray::number(reinterpret_cast<quintptr>(pointer), 16).constData();
}

Line& Line::operator<<(const Location& location) {
  return *this << BaseName(location.file()) << ':' << location.line();
}

}  // namespace base::log
