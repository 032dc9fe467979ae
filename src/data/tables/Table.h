#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/BaseArchive.h"

namespace gr {

/// The shape that all design tables share: a list of rows, known by the field `Id`. A lookup answers the first match in
/// the file's order, and null or -1 when there is none.
template <class T, class Row, auto Id = &Row::id>
class Table : public BaseArchive<T> {
public:
    using IdType = std::remove_cvref_t<std::invoke_result_t<decltype(Id), Row>>;

    std::vector<Row> dataMaps;

    const std::vector<Row>& GetAllValue() const { return dataMaps; }
    int GetCount() const { return static_cast<int>(dataMaps.size()); }

    const Row* GetValueById(const IdType& val) const { return Find(Id, val); }
    const Row* GetValueByIdx(int idx) const { return idx >= 0 && idx < GetCount() ? &dataMaps[idx] : nullptr; }
    int GetIdxById(const IdType& val) const {
        const Row* row = GetValueById(val);
        return row ? static_cast<int>(row - dataMaps.data()) : -1;
    }

    /// The name of the id's column.
    static std::string_view IdColumn() {
        static const std::string_view column = [] {
            Row row{};
            std::string_view name;
            TypeOf<Row>().ForEachField([&](const FieldInfo& field) {
                if (field.address(&row) == &std::invoke(Id, row)) name = field.name;
            });
            return name;
        }();
        return column;
    }

protected:
    const Row* Find(auto projection, const auto& value) const {
        const auto found = std::ranges::find(dataMaps, value, projection);
        return found == dataMaps.end() ? nullptr : &*found;
    }
};

}  // namespace gr
