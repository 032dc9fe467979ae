#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gr {

class Object;
struct TypeInfo;

/// Where a JSON value is being read from, so that a mistake can be reported with its file, object and field.
class ReadContext {
public:
    /// Names one level of the place for as long as it lives.
    class Step {
    public:
        Step(ReadContext& context, std::string_view name);
        Step(ReadContext& context, size_t index);
        ~Step() { context_.place_.resize(length_); }

    private:
        ReadContext& context_;
        size_t length_;
    };

    explicit ReadContext(std::string source) : source_(std::move(source)) {}
    virtual ~ReadContext() = default;

    /// Reports a mistake at the current place: by default one line of the log.
    void Error(std::string_view problem);
    int errors() const { return errors_; }
    const std::string& source() const { return source_; }

    /// The objects of `type` that a reference names. Only templates have any.
    virtual std::vector<Object*> Resolve(std::string_view reference, const TypeInfo& type);

    /// Set for text from outside, whose writer may know more fields than we do.
    bool ignoreUnknownFields = false;

protected:
    /// `place` is the path of the value within the text, such as "dataMaps[3].score".
    virtual void Report(const std::string& place, std::string_view problem);

private:
    std::string source_;
    std::string place_;
    int errors_ = 0;
};

}  // namespace gr
