#pragma once
// A Document kept on a shelf of named texts in memory (as a browser's local storage keeps them),
// with switches that make reads or writes fail, for the DocumentStore's tests.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/DocumentStore.h"

namespace engine::prefs::testing {

struct DocumentShelf {
    std::map<std::string, std::string> items;
    /// The next this many writes fail, leaving the text as it was.
    int failingWrites = 0;
    /// When set, every read fails with this reason.
    std::string readError;
    bool moveAsideFails = false;
    int writes = 0;  ///< writes that went through
};

class TestDocument : public Document {
public:
    explicit TestDocument(std::shared_ptr<DocumentShelf> shelf, std::string key = "save")
        : shelf_(std::move(shelf)), key_(std::move(key)) {}

    std::optional<std::string> read(std::string& error) override {
        if (!shelf_->readError.empty()) {
            error = shelf_->readError;
            return std::nullopt;
        }
        const auto it = shelf_->items.find(key_);
        if (it == shelf_->items.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& text, std::string& error) override {
        if (shelf_->failingWrites > 0) {
            --shelf_->failingWrites;
            error = "the shelf is full";
            return false;
        }
        shelf_->items[key_] = text;
        ++shelf_->writes;
        return true;
    }
    std::optional<std::string> moveAside(const std::string& stamp, std::string& error) override {
        if (shelf_->moveAsideFails) {
            error = "the shelf is full";
            return std::nullopt;
        }
        std::string target = key_ + ".corrupt-" + stamp;
        for (int n = 2; shelf_->items.count(target); ++n)
            target = key_ + ".corrupt-" + stamp + "-" + std::to_string(n);
        shelf_->items[target] = shelf_->items[key_];
        shelf_->items.erase(key_);
        return target;
    }
    std::string name() const override { return "test document \"" + key_ + "\""; }

private:
    std::shared_ptr<DocumentShelf> shelf_;
    std::string key_;
};

/// Opens a DocumentStore over shelf's "save".
inline std::unique_ptr<DocumentStore> openOnShelf(const std::shared_ptr<DocumentShelf>& shelf,
                                                  std::string* message = nullptr) {
    return DocumentStore::open(std::make_unique<TestDocument>(shelf), message);
}

}  // namespace engine::prefs::testing
