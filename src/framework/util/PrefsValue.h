#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/TextForms.h"
#include "engine/platform/Preferences.h"

namespace gr {

/// A value with a key. It is read from the preference store once, by the derived class, and written at every change.
template <class T>
class PrefsValue {
public:
    virtual ~PrefsValue() = default;

    virtual T GetValue() const { return _value; }
    virtual void SetValue(T value) { _value = std::move(value); }
    operator T() const { return GetValue(); }
    virtual std::string ToString() const { return fmt::format("{}", _value); }

protected:
    PrefsValue(std::string_view prefsKey, T value) : _prefsKey(prefsKey), _value(std::move(value)) {}

    std::string _prefsKey;
    T _value;
};

class PrefsInt : public PrefsValue<int> {
public:
    /// Throws for an empty key.
    PrefsInt(std::string_view prefsKey, int defaultValue)
        : PrefsValue(prefsKey, Preferences::GetInt(prefsKey, defaultValue)) {
        if (prefsKey.empty()) throw std::invalid_argument("prefsKey must not be null or empty");
    }

    void SetValue(int value) override { Preferences::SetInt(_prefsKey, _value = value); }
    PrefsInt& ChangeValue(int v) {
        SetValue(_value + v);
        return *this;
    }
    PrefsInt& operator+=(int v) { return ChangeValue(v); }
    PrefsInt& operator-=(int v) { return ChangeValue(-v); }
    PrefsInt& operator++() { return ChangeValue(1); }
    PrefsInt& operator--() { return ChangeValue(-1); }

    using PrefsValue::ToString;
    /// `format` is what follows the colon of a placeholder, such as "D3".
    std::string ToString(const std::string& format) const { return Format("{0:" + format + "}", _value); }
};

/// Stored as 1 or 0. Any other number reads as false.
class PrefsBool : public PrefsValue<bool> {
public:
    PrefsBool(std::string_view prefsKey, bool defaultValue)
        : PrefsValue(prefsKey, Preferences::GetInt(prefsKey, defaultValue) == 1) {}

    void SetValue(bool value) override { Preferences::SetInt(_prefsKey, _value = value); }
    std::string ToString() const override { return _value ? "True" : "False"; }
};

class PrefsString : public PrefsValue<std::string> {
public:
    PrefsString(std::string_view prefsKey, std::string_view defaultValue)
        : PrefsValue(prefsKey, Preferences::GetString(prefsKey, defaultValue)) {}

    void SetValue(std::string value) override { Preferences::SetString(_prefsKey, _value = std::move(value)); }
};

}  // namespace gr
