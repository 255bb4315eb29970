#pragma once

#include <filesystem>
#include <stdexcept>

#include <public.sdk/source/vst/hosting/module.h>

/// A small VST3 host for tests and demonstrations. It is not shipped. Whatever fails throws
/// std::runtime_error.
namespace kuv::host {

/// A loaded bundle. It is unloaded when the last copy goes.
using Bundle = VST3::Hosting::Module::Ptr;

[[nodiscard]] Bundle LoadBundle(const std::filesystem::path& path);

/// Throws unless the plug-in's `call` answered kResultOk.
void Require(Steinberg::tresult result, const char* call);

}  // namespace kuv::host
