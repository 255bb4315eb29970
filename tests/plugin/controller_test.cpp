/*
 * Questions the edit controller of a loaded plug-in through the interfaces that a host uses: its
 * parameter list, its MIDI mapping, the values it shows after a document is loaded, and its answer
 * to a message. Each test makes its own PluginRig, so none sees another's state. The ids join the
 * tests: the mapping must answer with ids from the parameter list, and a loaded document must show
 * under the slot and scene ids.
 */
#include <gtest/gtest.h>
#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstunits.h>
#include <public.sdk/source/vst/hosting/hostclasses.h>

#include "document/combined_document.h"
#include "engine/parameter_ids.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace Steinberg;

TEST(Controller, ListsSlotsThenTheSceneThenTheMidiControllers) {
    struct Expected {
        int index;
        Vst::ParamID id;
        std::u16string_view title;
        int steps;
        double defaultValue;
        int unit;
        int flags;
    };
    constexpr int kAutomated = Vst::ParameterInfo::kCanAutomate;
    constexpr int kHidden = Vst::ParameterInfo::kIsHidden;
    const PluginRig rig;
    Vst::IEditController& controller = rig.instance.Controller();
    // 114 slot parameters, the scene, and 130 controllers on each of 16 channels: 114 + 1 + 2080.
    EXPECT_EQ(controller.getParameterCount(), 2195);
    EXPECT_EQ(U::cast<Vst::IUnitInfo>(&controller)->getUnitCount(), 7);

    // The rows sit at the edges of each group, where a shift in the order would show. Ids do not
    // follow the indexes: index 34 has id 100047. A MIDI id is 1000 + channel * 130 + controller,
    // counted from 0, so the last is 1000 + 15 * 130 + 129 = 3079.
    const Expected table[]{{0, 100000, u"Slot 1 COARSE", 24, 0.5, 100, kAutomated},
                           {2, 100002, u"Slot 1 RELEASE", 100, 0.18, 100, kAutomated},
                           {34, 100047, u"Slot 2 END", 1000, 1.0, 101, kAutomated},
                           {113, 100186, u"Slot 6 SOLO", 1, 0.0, 105, kAutomated},
                           {114, 200000, u"Scene", 7, 0.0, 200, kAutomated},
                           {115, 1000, u"MIDI ch1 #0", 0, 0.0, 0, kHidden},
                           {2194, 3079, u"MIDI ch16 #129", 0, 0.5, 0, kHidden}};
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.index);
        Vst::ParameterInfo info{};
        ASSERT_EQ(controller.getParameterInfo(expected.index, info), kResultOk);
        EXPECT_EQ(info.id, expected.id);
        EXPECT_TRUE(info.title == expected.title);
        EXPECT_EQ(info.stepCount, expected.steps);
        EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, expected.defaultValue);
        EXPECT_EQ(info.unitId, expected.unit);
        // The flags are compared as a whole, so one flag too many fails as well as one missing.
        EXPECT_EQ(info.flags, expected.flags);
    }
}

TEST(Controller, MapsTheControllersOfItsOneEventBus) {
    const PluginRig rig;
    const auto mapping = U::cast<Vst::IMidiMapping>(&rig.instance.Controller());
    Vst::ParamID id = 0;
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 15, 129, id), kResultTrue);
    EXPECT_EQ(id, 3079u);
    // Each refused call leaves just one range, by a single step: bus 0, channels 0 to 15,
    // controllers 0 to 129. The channel is signed, so its lower end needs a call too; by the id
    // formula, channel -1 would give 1000 - 130 + 7 = 877, which is no MIDI parameter's id.
    EXPECT_EQ(mapping->getMidiControllerAssignment(1, 0, 7, id), kResultFalse);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 16, 7, id), kResultFalse);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, -1, 7, id), kResultFalse);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 0, 130, id), kResultFalse);
}

TEST(Controller, ShowsARestoredDocumentInItsParametersWithoutTellingTheHost) {
    PresetDocument preset = MakeInitialPreset();
    preset.slots[0].output_level = 50;
    preset.slots[1].output_pan = 30;
    preset.slots[2].coarse = -12;
    preset.slots[5].mute = true;
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    sequencer.currentSceneIndex = 3;
    const std::string text = BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
    // Plain to normalised: (plain - min) / (max - min); the scene is its number / 7.
    const std::pair<Vst::ParamID, double> shown[]{
        {SlotParamId(0, SlotTarget::Level), 0.5},  {SlotParamId(1, SlotTarget::Pan), 0.3},
        {SlotParamId(2, SlotTarget::Coarse), 0.0}, {SlotParamId(5, SlotTarget::Mute), 1.0},
        {SlotParamId(0, SlotTarget::Pan), 0.5},    {kSceneParamId, 3.0 / 7.0}};

    PluginRig rig;
    Vst::IEditController& controller = rig.instance.Controller();
    rig.instance.LoadDocument(text);
    // The values are checked before each load. The first pass therefore sees the good document,
    // and the later ones must find the same values after a text that could not be read.
    for (const std::string unreadable : {"", "{\"kuv_sample\": 7}", "not a document"}) {
        for (const auto& [id, normalized] : shown) {
            EXPECT_DOUBLE_EQ(controller.getParamNormalized(id), normalized) << id;
        }
        rig.instance.LoadDocument(unreadable);
    }
    // A host takes a reported edit for a move by the user and may record it as automation, so a
    // restore must report none.
    EXPECT_TRUE(rig.instance.TakeEdits().empty());
}

TEST(Controller, IgnoresAnAddressThatIsNoEngines) {
    const PluginRig rig;
    Vst::HostMessage message;
    message.setMessageID("KuvEngineHooks");
    // The test puts no engine at this address, so a controller that followed it would most likely
    // crash here. The message must still be answered with kResultOk.
    message.getAttributes()->setInt("enginePtr", 0x1230);
    EXPECT_EQ(U::cast<Vst::IConnectionPoint>(&rig.instance.Controller())->notify(&message),
              kResultOk);
}

}  // namespace
}  // namespace kuv::test
