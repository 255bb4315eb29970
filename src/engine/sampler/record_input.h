#pragma once

#include <atomic>
#include <cstdint>

namespace kuv {

/// What is recorded and metered.
enum class RecordMode : std::int32_t {
    Off,
    Input,     ///< The first channel of the sampling input.
    Resample,  ///< The main output's left channel, after the master gain.
};

inline constexpr float kSilentMeterDb = -96.0F;

/// The record settings and the meter, as the two threads share them.
class RecordInput {
public:
    struct Settings {
        RecordMode mode = RecordMode::Input;
        float gain = 0.0F;
        float monitorLevel = 0.0F;
    };

    /// Any thread. A mode that is none counts as `RecordMode::Input`. `level` is 0..100 with unity
    /// at 50; `monitor` is in percent.
    void Set(int mode, int level, int monitor) noexcept;
    [[nodiscard]] Settings Load() const noexcept { return {mode_, gain_, monitorLevel_}; }

    /// Any thread. -96..12.
    [[nodiscard]] float MeterDb() const noexcept { return meterDb_; }
    /// Audio thread, once for each sub-block. The meter jumps up and falls slowly.
    void UpdateMeter(float peak) noexcept;
    void ResetMeter() noexcept { meterDb_.store(kSilentMeterDb, std::memory_order_relaxed); }

private:
    std::atomic<RecordMode> mode_{RecordMode::Input};
    std::atomic<float> gain_{0.0F};
    std::atomic<float> monitorLevel_{0.0F};
    std::atomic<float> meterDb_{kSilentMeterDb};
};

}  // namespace kuv
