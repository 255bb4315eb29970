/*
 * Creates a VST 3 component and its edit controller from one bundle, wires them together as a host
 * does and later takes them apart. The component comes first because it names the controller's
 * class. State goes in through SetState, which LoadDocument also uses once it has put a header
 * before its text. Edits travel the other way: the controller calls the handler, which queues them
 * in edits_ until TakeEdits empties it.
 */
#include "host/plugin_instance.h"

#include <utility>

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <public.sdk/source/common/memorystream.h>
#include <public.sdk/source/vst/hosting/hostclasses.h>

#include "document/bytes.h"

namespace kuv::host {

using namespace Steinberg;

namespace {

FUnknown* HostContext() {
    static Vst::HostApplication application;
    return &application;
}

template <typename Interface>
IPtr<Interface> Create(const Bundle& bundle, const VST3::UID& classId) {
    auto instance = bundle->getFactory().createInstance<Interface>(classId);
    // A null instance becomes kResultFalse, so Require can check creation the same way as it
    // checks the calls that return a tresult.
    Require(instance ? kResultOk : kResultFalse, "createInstance");
    Require(instance->initialize(HostContext()), "initialize");
    return instance;
}

}  // namespace

class PluginInstance::Handler : public U::Implements<U::Directly<Vst::IComponentHandler>> {
public:
    explicit Handler(PluginInstance& owner) : owner_(owner) {}

    tresult PLUGIN_API beginEdit(Vst::ParamID id) override {
        return Record({HostEdit::Kind::Begin, id});
    }
    tresult PLUGIN_API performEdit(Vst::ParamID id, Vst::ParamValue normalized) override {
        // The callback runs within the plug-in's own call and ahead of the recording, so a
        // TakeEdits made inside it does not yet return this edit.
        if (owner_.onPerformEdit) {
            owner_.onPerformEdit(id, normalized);
        }
        return Record({HostEdit::Kind::Perform, id, normalized});
    }
    tresult PLUGIN_API endEdit(Vst::ParamID id) override {
        return Record({HostEdit::Kind::End, id});
    }
    tresult PLUGIN_API restartComponent(int32 /*flags*/) override { return kResultOk; }

private:
    tresult Record(const HostEdit& edit) {
        owner_.edits_.push_back(edit);
        return kResultOk;
    }

    PluginInstance& owner_;
};

// owned() takes over the reference the new handler starts with. The handler may only bind *this at
// this point, since edits_ is constructed after it.
PluginInstance::PluginInstance(Bundle bundle)
    : bundle_(std::move(bundle)), handler_(owned(new Handler(*this))) {
    component_ = Create<Vst::IComponent>(bundle_, bundle_->getFactory().classInfos().at(0).ID());
    TUID controllerId{};
    Require(component_->getControllerClassId(controllerId), "getControllerClassId");
    controller_ = Create<Vst::IEditController>(bundle_, VST3::UID{controllerId});
    Require(controller_->setComponentHandler(handler_), "setComponentHandler");

    const auto componentPoint = U::cast<Vst::IConnectionPoint>(component_);
    const auto controllerPoint = U::cast<Vst::IConnectionPoint>(controller_);
    Require(componentPoint->connect(controllerPoint), "connect");
    Require(controllerPoint->connect(componentPoint), "connect");
}

PluginInstance::~PluginInstance() {
    ReleaseController();
    ReleaseComponent();
}

std::string PluginInstance::GetState() const {
    MemoryStream stream;
    Require(component_->getState(&stream), "getState");
    return {stream.getData(), static_cast<std::size_t>(stream.getSize())};
}

void PluginInstance::SetState(std::string_view chunk) {
    // The stream only reads the memory that it is lent.
    MemoryStream stream{const_cast<char*>(chunk.data()), static_cast<TSize>(chunk.size())};
    Require(component_->setState(&stream), "setState");
    if (controller_) {
        // The component's reading has moved the stream position. Without the rewind the controller
        // would start where the component stopped.
        stream.seek(0, IBStream::kIBSeekSet, nullptr);
        Require(controller_->setComponentState(&stream), "setComponentState");
    }
}

void PluginInstance::LoadDocument(std::string_view text) {
    // Eight fixed bytes and a four-byte length precede the text: for 300 bytes of text the length
    // is stored as 2C 01 00 00.
    Bytes header{'P', 'S', 'V', 'K', 2, 0, 0, 0};
    AppendLittleEndian<std::uint32_t>(header, static_cast<std::uint32_t>(text.size()));
    SetState(std::string{AsText(header)}.append(text));
}

std::vector<HostEdit> PluginInstance::TakeEdits() {
    return std::exchange(edits_, {});
}

void PluginInstance::ReleaseComponent() {
    if (component_) {
        Disconnect();
        component_->terminate();
        component_ = nullptr;
    }
}

void PluginInstance::ReleaseController() {
    if (controller_) {
        Disconnect();
        controller_->terminate();
        controller_ = nullptr;
    }
}

// Must run before either pointer is cleared. The first release cuts both directions; the second
// finds one pointer null and does nothing here.
void PluginInstance::Disconnect() {
    if (component_ && controller_) {
        const auto componentPoint = U::cast<Vst::IConnectionPoint>(component_);
        const auto controllerPoint = U::cast<Vst::IConnectionPoint>(controller_);
        componentPoint->disconnect(controllerPoint);
        controllerPoint->disconnect(componentPoint);
    }
}

}  // namespace kuv::host
