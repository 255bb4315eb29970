# nlohmann/json 3.11 or later, as the target `json`.

find_path(NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include REQUIRED)

# Only a copy of its own folder is put on the include path: the folder above it may be the
# system's, whose other headers must stay out of a cross-build.
file(COPY "${NLOHMANN_JSON_DIR}/nlohmann" DESTINATION "${PROJECT_BINARY_DIR}/json")
add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/json")
