/*
 * Pins what a host learns of the plug-in before it plays a note: the classes in the bundle's
 * factory, the buses, and the process context that the processor asks for. The factory test needs
 * only the bundle, while the processor tests make an instance with PluginRig and question its
 * component. Hosts store or act on these values, so changing one can affect songs that are already
 * saved.
 */
#include <gtest/gtest.h>
#include <pluginterfaces/base/funknownimpl.h>

#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace Steinberg;

TEST(Factory, OffersAnInstrumentThatMustShareItsControllersProcess) {
    const host::Bundle bundle = BuiltBundle();
    EXPECT_EQ(bundle->getFactory().info().vendor(), "Kuv");
    const auto classes = bundle->getFactory().classInfos();
    ASSERT_EQ(classes.size(), 2u);

    EXPECT_EQ(classes[0].name(), "Kuv Sample");
    EXPECT_EQ(classes[0].category(), "Audio Module Class");
    EXPECT_EQ(classes[0].subCategoriesString(), "Instrument|Sampler");
    EXPECT_EQ(classes[0].version(), "2.0.0");
    // Zero leaves out Vst::kDistributable, the flag that lets a host run the processor apart from
    // its controller. An engine's address sent between the two means something only within one
    // process.
    EXPECT_EQ(classes[0].classFlags(), 0u);
    EXPECT_EQ(classes[1].name(), "Kuv SampleController");
    EXPECT_EQ(classes[1].category(), "Component Controller Class");

    // Saved songs find the plug-in by these, on either platform.
    EXPECT_EQ(classes[0].ID().toString(), "A53BF085F5A0426363FF9300C7A6EE01");
    EXPECT_EQ(classes[1].ID().toString(), "0BA648F05D4D60160A30679CAF67676C");
}

TEST(Processor, DeclaresItsBuses) {
    struct Bus {
        Vst::MediaType media;
        Vst::BusDirection direction;
        int index;
        std::u16string_view name;
        Vst::BusType type;
        int channels;
    };
    const PluginRig rig;
    Vst::IComponent& component = rig.instance.Component();
    EXPECT_EQ(component.getBusCount(Vst::kAudio, Vst::kOutput), 6);
    // Output N carries the name Out N, since index 0 is the main pair. The rows take the first
    // output, the first auxiliary one and the last. For the event bus, channels counts MIDI
    // channels and not audio ones.
    for (const Bus& bus : {Bus{Vst::kAudio, Vst::kOutput, 0, u"Stereo Out", Vst::kMain, 2},
                           Bus{Vst::kAudio, Vst::kOutput, 1, u"Out 1", Vst::kAux, 2},
                           Bus{Vst::kAudio, Vst::kOutput, 5, u"Out 5", Vst::kAux, 2},
                           Bus{Vst::kAudio, Vst::kInput, 0, u"Sampling In", Vst::kAux, 2},
                           Bus{Vst::kEvent, Vst::kInput, 0, u"MIDI In", Vst::kMain, 16}}) {
        Vst::BusInfo info{};
        ASSERT_EQ(component.getBusInfo(bus.media, bus.direction, bus.index, info), kResultOk);
        EXPECT_TRUE(info.name == bus.name);
        EXPECT_EQ(info.busType, bus.type);
        EXPECT_EQ(info.channelCount, bus.channels);
        // Hosts may leave an auxiliary bus off unless it has this flag.
        EXPECT_EQ(info.flags, Vst::BusInfo::kDefaultActive);
    }
}

TEST(Processor, AsksForSinglePrecisionAndForWhatTheSequencerNeeds) {
    using Requirements = Vst::IProcessContextRequirements;
    const PluginRig rig;
    // The cast asks the component itself for the interface, so one object has to offer both.
    const auto processor = U::cast<Vst::IAudioProcessor>(&rig.instance.Component());
    EXPECT_EQ(processor->canProcessSampleSize(Vst::kSample32), kResultTrue);
    EXPECT_EQ(processor->canProcessSampleSize(Vst::kSample64), kResultFalse);
    // An exact match: a host may leave out context fields that were not asked for, and asking for
    // more than these four fails too.
    EXPECT_EQ(U::cast<Requirements>(processor)->getProcessContextRequirements(),
              Requirements::kNeedTransportState | Requirements::kNeedTempo |
                  Requirements::kNeedProjectTimeMusic | Requirements::kNeedTimeSignature);
}

}  // namespace
}  // namespace kuv::test
