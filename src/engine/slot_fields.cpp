/*
 * Repairs a slot record in place: the field table bounds each value, then the sample's start and
 * end are held to its length.
 */
#include "engine/slot_fields.h"

namespace kuv {

void ValidateSlotParams(SlotParamRecord& record) noexcept {
    for (const SlotField& field : kSlotFields) {
        const std::int32_t value = field.Get(record);
        if (!field.range.Contains(value)) {
            const bool zeroed = field.outlier == SlotField::Outlier::Zero;
            field.Set(record, zeroed ? 0 : field.range.Clamp(value));
        }
    }
    // Needs the bounded, non-negative length from the loop.
    record.sample_start_smpl = std::min(record.sample_start_smpl, record.sample_length_smpl);
    record.sample_end_smpl = std::min(record.sample_end_smpl, record.sample_length_smpl);
}

}  // namespace kuv
