#pragma once

#include <memory>

#include "engine/core/Service.h"
#include "engine/core/reflect/TypeInfo.h"
#include "framework/util/config/TextRow.h"

namespace gr {

/// A row that ConfigManager makes by the name of its class, and whose described fields it sets from text cells.
class BaseConfig : public Object, public std::enable_shared_from_this<BaseConfig> {
public:
    std::string id;
    std::string name;

    virtual std::string Key() const { return id; }
    /// False if a cell does not convert.
    bool Parse2Map(const TextRow& map);

protected:
    virtual bool OnParse(const TextRow& map);
    virtual void OnParseAfter() {}
};

/// Base of a row class `T` whose rows are kept by key, until the engine shuts down. Describe `T` with BaseConfig as its
/// base.
template <class T>
class BaseConfigOf : public BaseConfig {
public:
    /// Null if there is none; with a warning unless `id` is "0", which stands for none.
    static BaseConfig* GetBase(std::string_view id) {
        if (const auto found = _dataMap.find(id); found != _dataMap.end()) return found->second.get();
        if (id != "0") Log::Warning("id = {} 不存在{}", id, TypeOf<T>().name);
        return nullptr;
    }
    static T* Get(std::string_view id) { return dynamic_cast<T*>(GetBase(id)); }
    static void ClearMap() { _dataMap.clear(); }

protected:
    bool OnParse(const TextRow& map) override {
        if (!BaseConfig::OnParse(map)) return false;
        if (_dataMap.empty()) AtShutdown(ClearMap);
        if (!_dataMap.insert_or_assign(Key(), shared_from_this()).second)
            Log::Warning("配置表{}中发现重复key:{},已经被新的value覆盖", TypeOf<T>().name, Key());
        return true;
    }

private:
    static inline std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>> _dataMap;
};

}  // namespace gr
