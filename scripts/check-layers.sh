#!/usr/bin/env bash
# Fails if a layer of src/ includes one that stands after it in src/CMakeLists.txt, or if any but the
# desktop includes SDL or curl.
set -euo pipefail
cd "$(dirname "$0")/../src"

later=$(sed -n 's/^zumbary_layer(\([a-z]*\).*/\1|/p' CMakeLists.txt | tr -d '\n')
status=0
while [[ $later ]]; do
    layer=${later%%|*}
    later=${later#*|}
    forbidden="\"(${later}tools)/"
    [[ $layer == desktop ]] || forbidden+='|<(SDL|curl)'
    if grep -rnE "^#include ($forbidden)" "$layer"; then
        echo "The layer $layer must not include the above." >&2
        status=1
    fi
done
exit $status
