#pragma once

#include "engine/platform/Preferences.h"

struct sqlite3;

namespace gr {

/// The preference store's file: one SQLite table with a write-ahead log, so a kill at any moment leaves whole commits.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Every stored value. A damaged save is set aside under another name, and the result is empty.
    Preferences::Values Load();
    /// In one transaction, stores each of `keys` as `values` has it and deletes those that it lacks.
    bool Write(const Preferences::Values& values, const std::set<std::string, std::less<>>& keys);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    // These return SQLite's result code.
    int Open(const std::string& options);
    int ReadAll(const std::string& options, Preferences::Values& values);
    int WriteRows(const Preferences::Values& values, const std::set<std::string, std::less<>>& keys);
    int Execute(const char* sql);

    void SetAside();

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
    /// A save exists that was never read. Writing into it would mix two games, so it is set aside first.
    bool unread_ = false;
    bool failing_ = false;
};

}  // namespace gr
