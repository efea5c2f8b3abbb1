/*
 * Writes planted crops as record text and reads them back by field index, so a change of order on
 * one side needs the same change on the other.
 */
#include "save/CropRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string CropRecord::Encode(const std::vector<Entry>& crops) {
    RecordWriter writer;
    for (const Entry& crop : crops) {
        writer.Entry().Float(crop.position.x).Float(crop.position.y).Name(crop.cropName);
        writer.Int(crop.cropPlantDay).Int(crop.cropGrowthDay).Int(crop.lastDayWatered);
        writer.Bool(crop.killCrop).Int(crop.lastDayPicked);
    }
    return writer.Text();
}

DecodedRecord<CropRecord::Entry> CropRecord::Decode(std::string_view record) {
    return RecordFields::DecodeEach<Entry>(
        record,
        [](RecordFields& fields) {
            // The values fill Entry in its declaration order; the position uses indices 0 and 1,
            // and lastDayPicked at 7 is the last of eight fields.
            Entry crop{fields.Position(0), fields.Name(2), fields.Int(3), fields.Int(4),
                       fields.Int(5),      fields.Bool(6), fields.Int(7)};
            fields.NoFieldsAfter(8);
            return crop;
        },
        true);
}

}  // namespace furrow
