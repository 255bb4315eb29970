#pragma once

#include <cstdint>

namespace kuv::vst3 {

/// The tag under which a control reports. Where a count is given, the tag is that of the first
/// control of a row and the others follow it.
enum class Tag : std::int32_t {
    // The slot columns, six of each.
    SlotPad = 1000,
    RecordPad = 1100,
    PadMute = 1200,

    // The sampler panel's switches and displays.
    Mute = 2000,
    Solo = 2001,
    Output = 2002,
    VoiceMode = 2010,
    LfoPhase = 2011,
    LfoTarget = 2012,
    LoopMode = 2013,
    Channel = 2020,
    RootKey = 2021,
    EditSample = 2030,
    CopySlot = 2031,
    ClearSlot = 2032,
    LoadSample = 2033,
    SaveSample = 2034,
    SlotTitle = 2035,
    RecordInputMode = 2040,

    // The sequencer panel.
    LaneSelector = 3100,  ///< Seven.
    StepPage = 3200,      ///< Four.
    PatternPad = 3300,    ///< Eight.
    ScenePad = 3400,      ///< Eight.
    Swing = 4000,
    Resync = 4001,
    LaunchQuantize = 4002,
    SceneCopy = 4003,
    SceneSwap = 4004,
    PatternCopy = 4005,
    PatternSwap = 4006,
    PatternClear = 4007,
    LastStepAll = 4008,
    LastStepLane = 4009,
    StepLength = 4010,
    Direction = 4011,
    DoublePattern = 4012,
    HalvePattern = 4013,
    TransposeUp = 4014,
    TransposeDown = 4015,
    RotateLeft = 4016,
    RotateRight = 4017,
    ChordMemory = 4018,

    // The top bar and the dialogs' text fields.
    Presets = 5000,
    SavePreset = 5001,
    MainMenu = 5002,
    Undo = 5003,
    Redo = 5004,
    Sequencer = 5005,
    StepRecord = 5006,
    MidiFollow = 5007,
    MasterVolume = 5008,
    PresetNameField = 5009,
    SampleNameField = 5010,
    ModalTextField = 5011,
    ExitMidiLearn = 5012,
    PresetName = 5013,
    SceneNameField = 5014,
    SoloIndicator = 5015,

    // The sampler panel's knobs and sliders.
    SlotKnob = 6000,  ///< Fourteen.
    SampleStart = 6100,
    SampleEnd = 6101,
    SampleLoop = 6102,
    RandomStart = 6200,
    Crossfade = 6201,
    VelocityToLpf = 6202,
    VelocityToLevel = 6203,
    Portamento = 6204,
    RecordLevel = 6300,
    MonitorLevel = 6301,
};

/// The number that the toolkit knows a control by; `index` is its place in a row.
[[nodiscard]] constexpr std::int32_t TagNumber(Tag tag, int index = 0) noexcept {
    return static_cast<std::int32_t>(tag) + index;
}

}  // namespace kuv::vst3
