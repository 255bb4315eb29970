#include "engine/slot_param_block.h"

namespace kuv {

SlotParamTable InitialSlotTable() noexcept {
    SlotParamTable table;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        table.slots[slot] = InitialSlotParams(slot);
    }
    return table;
}

SlotParamBlock EncodeSlotParamBlock(const SlotParamTable& table) noexcept {
    SlotParamBlock block{};
    auto next = block.begin();
    *next++ = static_cast<std::int32_t>(table.mode);
    *next++ = table.masterOutputDb;
    for (const SlotParamRecord& record : table.slots) {
        for (const SlotField& field : kSlotFields) {
            *next++ = field.Get(record);
        }
    }
    return block;
}

SlotParamTable DecodeSlotParamBlock(const SlotParamBlock& block) noexcept {
    SlotParamTable table;
    auto next = block.begin();
    table.mode = *next++ == 0 ? MappingMode::Channel : MappingMode::Key;
    table.masterOutputDb = *next++;
    for (SlotParamRecord& record : table.slots) {
        for (const SlotField& field : kSlotFields) {
            field.Set(record, *next++);
        }
    }
    return table;
}

}  // namespace kuv
