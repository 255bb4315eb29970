#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include "host/bundle.h"

namespace kuv::host {

/// One call of the plug-in to the host's component handler.
struct HostEdit {
    enum class Kind { Begin, Perform, End };

    Kind kind = Kind::Perform;
    Steinberg::Vst::ParamID id = 0;
    double normalized = 0.0;  ///< Of a Perform.

    bool operator==(const HostEdit&) const = default;
};

/// The bundle's processor and controller, initialised and connected. A `Player` makes it sound.
class PluginInstance {
public:
    explicit PluginInstance(Bundle bundle);
    ~PluginInstance();
    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    [[nodiscard]] Steinberg::Vst::IComponent& Component() const { return *component_; }
    [[nodiscard]] Steinberg::Vst::IEditController& Controller() const { return *controller_; }

    /// The processor's state chunk. Any thread.
    [[nodiscard]] std::string GetState() const;
    /// Hands the chunk to the processor and then, as hosts do, to the controller.
    void SetState(std::string_view chunk);
    /// Restores a chunk that holds nothing but this text, such as that of a preset file.
    void LoadDocument(std::string_view text);

    /// The edits since the last call.
    [[nodiscard]] std::vector<HostEdit> TakeEdits();

    /// Each lets go of its half early, as a host may in any order. It cannot be used afterwards.
    void ReleaseComponent();
    void ReleaseController();

    /// Called for every performed edit. A `Player` uses it to pass the value on to the processor.
    std::function<void(Steinberg::Vst::ParamID, double normalized)> onPerformEdit;

private:
    class Handler;

    void Disconnect();

    Bundle bundle_;
    Steinberg::IPtr<Handler> handler_;
    Steinberg::IPtr<Steinberg::Vst::IComponent> component_;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller_;
    std::vector<HostEdit> edits_;
};

}  // namespace kuv::host
