#!/usr/bin/env bash
# module_resources_test.sh <source dir>: what kelmar_add_module makes of a module's resource file, and
# the message that each fault in one gives.
set -euo pipefail
generator=$1/cmake/KelmarResources.cmake

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir art
touch day.svg art/night.svg
status=0

generate() {
  printf '%s' "$1" >resources.json
  cmake -DINPUT=resources.json -DINDEX_JSON=index.json -DHEADER=ids.h -P "$generator" 2>&1
}

# A header of named ids, and an index whose drawable has its night variant.
generate '{"default_language": "en",
           "strings": {"app_title": {"en": "Notes \"1\"", "de": "Notizen"}, "back": {"en": "Back"},
                       "list": {"en": "a;b [c] d]"}},
           "drawables": {"sun": {"file": "day.svg", "night": "art/night.svg"}}}' >/dev/null
for expected in 'StringResId kAppTitle{0x7F010000}' 'StringResId kBack{0x7F010001}' \
  'DrawableResId kSun{0x7F020000}'; do
  grep -qF "$expected" ids.h || { echo "ids.h lacks: $expected"; status=1; }
done
for expected in '"locale": "de"}, "value": {"item": {"text": {"value": "Notizen"}}}' \
  '"config": {}, "value": {"item": {"text": {"value": "Notes \"1\""}}}' \
  '"night_mode": 1}, "value": {"item": {"file": {"path": "art/night.svg"}}}'; do
  grep -qF "$expected" index.json || { echo "index.json lacks: $expected"; status=1; }
done
# Texts that CMake would take for lists come through whole.
python3 -c 'import json, sys
texts = [value["value"]["item"]["text"]["value"]
         for kind in json.load(open("index.json"))["packages"][0]["types"] for entry in kind["entries"]
         for value in entry["config_values"] if "text" in value["value"]["item"]]
sys.exit(texts.count("a;b [c] d]") != 2)  # its default and its English value' || { echo "index.json mangles a;b [c] d]"; status=1; }

# Each bad file, and what the message must say.
while IFS='|' read -r input expected; do
  output=$(generate "$input" || true)
  if [[ $(tr -s ' \n' ' ' <<<"$output") != *"$expected"* ]]; then
    printf 'for %s\nexpected: %s\ngot: %s\n' "$input" "$expected" "$output"
    status=1
  fi
done <<'CASES'
{"strings": |not JSON
[1]|the top must be a JSON object
{"colours": {}}|unknown section "colours"
{"strings": {"a": {"en": "x"}}}|"default_language" is missing
{"default_language": "en", "strings": {"a": {"de": "x"}}}|"strings"."a" has no text in "en"
{"default_language": "en", "strings": {"a": {"en": 1}}}|"strings"."a"."en" must be a JSON string, not number
{"drawables": {"Sun": "day.svg"}}|"drawables"."Sun": a name is lower_snake_case
{"drawables": {"sun": "nope.svg"}}|"drawables"."sun" names "nope.svg", which is not a file
{"drawables": {"sun": "art"}}|"drawables"."sun" names "art", which is not a file
{"drawables": {"sun": "../day.svg"}}|"drawables"."sun" "../day.svg" must be a relative path inside
{"drawables": {"sun": "/etc/hostname"}}|"drawables"."sun" "/etc/hostname" must be a relative path inside
{"drawables": {"sun": "day.svg;art/night.svg"}}|"drawables"."sun" "day.svg;art/night.svg" must be a relative path inside
{"drawables": {"sun": 3}}|"drawables"."sun" must name a file, or be an object of "file" and "night"
{"drawables": {"sun": {"file": "day.svg", "dark": "day.svg"}}}|"dark" is neither "file" nor "night"
{"drawables": {"sun": {"night": "day.svg"}}}|"drawables"."sun"."file" is missing
{"files": {"intro": ["day.svg"]}}|"files"."intro" must be a JSON string, not array
CASES
exit $status
