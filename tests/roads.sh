# Sourced by the scripts that play a road of tests/Roads.h with the replay
# tool, so that the roads have one source: the C++ tests include the header,
# and these scripts read the same definition.

# write_road HEADER NAME: writes the road NAME (e.g. kHappyEnding) of HEADER to
# standard output as a key script for orvokki-replay --keys-file. A road is
# its adjacent string literals joined, with \n as its only escape; a road
# written in any other way is refused rather than misread.
write_road() {
  local header=$1 name=$2 definition literals
  # Comments first, so that nothing in them can end or extend the definition.
  definition=$(sed 's|//.*||' "$header" | sed -n "/[[:space:]]$name =/,/;/p")
  if [ -z "$definition" ]; then
    echo "$header has no road $name" >&2
    return 1
  fi
  local quoted quotes
  quoted=$(grep -o '"[^"]*"' <<<"$definition") || true
  literals=$(sed 's/^"//; s/"$//' <<<"$quoted" | tr -d '\n')
  quotes=$(tr -cd '"' <<<"$definition")
  if [ -z "$quoted" ] || [ ${#quotes} -ne $(($(wc -l <<<"$quoted") * 2)) ] ||
    grep -q '\\[^n]\|\\$' <<<"$literals"; then
    echo "$header: the road $name is not plain string literals with \\n escapes" >&2
    return 1
  fi
  printf '%b' "$literals"
}
