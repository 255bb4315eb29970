/*
 * Loads a plug-in bundle and checks its answers, turning the SDK's error text and result codes
 * into exceptions, so callers need no checks of their own.
 */
#include "host/bundle.h"

#include <string>

#include "document/utf8.h"

namespace kuv::host {

Bundle LoadBundle(const std::filesystem::path& path) {
    std::string error;
    Bundle bundle = VST3::Hosting::Module::create(PathToUtf8(path), error);
    if (!bundle) {
        throw std::runtime_error(error);
    }
    return bundle;
}

void Require(Steinberg::tresult result, const char* call) {
    if (result != Steinberg::kResultOk) {
        throw std::runtime_error(std::string{call} + " failed");
    }
}

}  // namespace kuv::host
