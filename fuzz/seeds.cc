// Writes the fuzz targets' starting corpora: seeds <corpus folder> <fixture>...
// Binary formats are made by the same helpers that the tests use; the fixtures are the project's
// own manifests and resource descriptions.
#include <QColor>
#include <QRect>

#include "base/file.h"
#include "module_res_generated.h"
#include "support/asset_index.h"
#include "support/zip_pack.h"
#include "zxui/platform/Qt/image/pictures.h"

namespace {

using namespace kelmar::test;

// Writes each seed to a folder named after its target, below one root. The file names are numbers
// from a counter that all targets share: the first fixture becomes json/1, manifest/2,
// rich_text/3, package/4 and package/5. A rerun with the same arguments therefore gives the same
// names.
class Corpus {
 public:
  explicit Corpus(std::string root) : root_(std::move(root)) {}

  void Add(const std::string& target, std::string_view bytes) {
    const std::string dir = util::file::MakeFilePath(root_, target);
    util::file::EnsureDirExist(dir);
    util::file::WriteFileContent(util::file::MakeFilePath(dir, std::to_string(++count_)), bytes);
  }
  void AddEach(const std::string& target, std::initializer_list<std::string_view> seeds) {
    for (const std::string_view seed : seeds) Add(target, seed);
  }

  const std::string& root() const { return root_; }

 private:
  std::string root_;
  int count_ = 0;
};

// Index 1 is "de" among the languages, "Hallo {name}" among the texts and 0x445566 among the
// colours, so one German list serves the strings and the colour alike.
std::string ResourcePack() {
  using namespace KelMar::Resource;
  // FlatBuffers cannot build one object inside another, so strings and tables are finished first
  // and only their offsets go into the vectors.
  flatbuffers::FlatBufferBuilder builder;
  const std::vector<LanguageValue> in_german{{1, 1}};
  const std::vector texts{builder.CreateString("Hello {name}"),
                          builder.CreateString("Hallo {name}")};
  const std::vector<uint32_t> colors{0xFF112233, 0x445566};
  const std::vector languages{CreateLanguageDirect(builder), CreateLanguageDirect(builder, "de")};
  // String 1 gives a default index and string 2 leaves that optional field out, so the seed holds
  // both forms.
  const std::vector strings{CreateStringItemDirect(builder, 1, 0u, &in_german),
                            CreateStringItemDirect(builder, 2, flatbuffers::nullopt, &in_german)};
  const std::vector color_items{CreateColorItemDirect(builder, 3, 0, &in_german)};
  builder.FinishSizePrefixed(
      CreateKelMarResDirect(builder, &texts, &colors, &languages, &strings, &color_items));
  // The bytes are copied with their length, as they contain NULs, and before the builder that owns
  // them is gone.
  return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

// The first id has five values, which gives a lookup something to choose between; the second has
// just one.
std::string AssetIndex() {
  return MakeAssetIndex(
      {{0x7F010002, {{"any"}, {"en", "en"}, {"gb", "en-GB"}, {"night", "", 1}, {"x2", "", 0, 320}}},
       {0x7F020001, {{"icon.png", "", 0, 0, true}}}});
}

// The helper writes to a path, so the pack passes through a file in the corpus root, which must
// exist by then. The file lies beside the targets' folders, not in one, and is removed once it is
// read, so it does not become a seed itself.
std::string ZipPack(const Corpus& corpus, const std::map<std::string, std::string>& entries) {
  const std::string path = util::file::MakeFilePath(corpus.root(), "pack.zip");
  WriteZipPack(path, entries);
  std::string bytes = util::file::ReadFileContent(path).value_or("");
  std::remove(path.c_str());
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  Corpus corpus(argv[1]);

  for (int i = 2; i < argc; ++i) {
    // A fixture that cannot be read becomes an empty seed and does not stop the run.
    const std::string json = util::file::ReadFileContent(argv[i]).value_or("");
    corpus.Add("json", json);
    corpus.Add("manifest", json);
    corpus.Add("rich_text", json);
    const std::string config = R"({"module_relative_path": "module"})";
    // A package seed is two texts with a NUL between them, the configuration and then the
    // manifest. The NUL is added as a char, as a literal holding one would end there when
    // converted to a string.
    corpus.Add("package", config + '\0' + json);
    // The literal has to become a std::string first: adding a char to a plain literal would only
    // move its pointer.
    corpus.Add("package", std::string(R"({"module_relative_path": ""})") + '\0' + json);
  }

  // The first three are bare spans, which the target pushes as a whole document; the last has the
  // "dpi" and "spans" that it looks up. JSON has no hexadecimal numbers, so the colour 0xFF0000FF
  // is written as 4278190335.
  corpus.AddEach("rich_text", {R"({"type": 0, "text": "plain\nline"})",
                               R"({"type": 1, "style": {"font_size": 20, "color": 4278190335},
                                   "children": [{"type": 0, "text": "bold"}]})",
                               R"({"type": 2, "style": {"text_align": 2, "line_height": 1.5},
                                   "children": [{"type": 3, "id": 7, "children": [
                                     {"type": 0, "text": "link"}]}]})",
                               R"({"dpi": 2, "spans": [{"type": 4, "size": {"width": 16,
                                   "height": 16}, "align": 1, "drawable": {"type": 1,
                                   "data": "icon.png"}}]})"});

  const std::string pack = ResourcePack();
  corpus.Add("resource_pack", pack);
  const std::string index = AssetIndex();
  corpus.Add("asset_index", index);
  // The entry names in both packs are the ones that the target asks for; an entry of another name
  // would not be read.
  corpus.Add("zip_pack", ZipPack(corpus, {{"resources.fb", index}, {"a", "text"}}));
  corpus.Add("zip_pack", ZipPack(corpus, {{"image.png", Png({4, 4}, Qt::red)}}));

  corpus.Add("apng", Apng({{Qt::red}, {Qt::green, {2, 2, 4, 4}, ApngFrame::kClear, true}}));
  corpus.Add("apng", Apng({{Qt::blue}, {Qt::red, {0, 0, 4, 8}, ApngFrame::kRestore}},
                          {.canvas = {8, 8}, .plays = 0, .has_fallback = true}));

  for (const std::string& picture :
       {Png({40, 20}, Qt::red), Encode(Solid({30, 60}, Qt::blue), "jpg"),
        Encode(Solid({9, 9}, Qt::green), "bmp"), Gif({Qt::red, Qt::blue}),
        Apng({{Qt::red}, {Qt::green, {2, 2, 4, 4}, ApngFrame::kClear, true}}),
        std::string(kHalfRedSvg)}) {
    corpus.Add("picture", picture);
  }
  // Operation bytes, a URI and its parameters.
  using namespace std::string_view_literals;
  // The low three bits of an operation byte choose the operation and the rest an id: 0x0c is 12,
  // so operation 4 with 1. Each seed has six such bytes, as many as the target takes. The literals
  // are split since the "a" of "app" would otherwise count as a further hex digit of the escape
  // before it, and the sv suffix keeps the length of the third seed, whose second byte is NUL.
  corpus.AddEach("route", {"\x01\x0c\x14\x1d\x25\x2e"
                           "app://inbox\n{\"id\": 1}"sv,
                           "\x02\x05\x03\x04\x0c\x06"
                           "app://inbox?id=7\n[1, 2]"sv,
                           "\x03\x00\x0d\x04\x05\x0b"
                           "app://inbox\n{\"page_id\": 5, \"flag\": 1, \"scheme\": \"app://a\", "
                           "\"host_uri\": \"app://inbox\", \"router_params\": {}}"sv,
                           "\x07\x06\x00\x01\x09\x0e"
                           "kelmar://navigation\nnot json"sv});
  corpus.AddEach("language_tag", {"en", "en-GB", "zh-Hant-TW", "de-CH-1901", "sr-Latn-RS-u-nu-latn",
                                  "x-private", "i-klingon", "en-a-bbb-x-a-ccc", "und-419"});
  // The target binds name, count and ratio; the other seeds have an unbound key or escaped, nested
  // and unbalanced braces.
  corpus.AddEach("string_formatter", {"Hello {name}!", "\\{name\\} is {name}", "{count} of {ratio}",
                                      "{missing} {", "{{name}}", "}{"});
  corpus.AddEach("color", {"#FF112233", "#123456", "FFFFFF", "#80ffffff", "#12345"});
  corpus.AddEach("url", {"kelmar://notes/open?id=1", "https://example.com:8080/a/b?q=1#f",
                         "file:///tmp/a.png", "app://", "a://b"});
  return 0;
}
