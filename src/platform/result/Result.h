#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace vornex {

// Why something could not be done, in words a log line or a message box can show.
struct Failure {
    std::string reason;
};

// Success, or the reason it failed. [[nodiscard]] so that a failure a caller
// or the user should know of is not dropped on the way.
class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Failure failure) : ok_(false), reason_(std::move(failure.reason)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty on success.
    [[nodiscard]] const std::string& Reason() const { return reason_; }

  private:
    bool ok_ = true;
    std::string reason_;
};

// A value, or the reason there is none.
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}            // NOLINT
    Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return Ok(); }

    [[nodiscard]] T& Value() & {
        assert(Ok());
        return std::get<T>(state_);
    }
    [[nodiscard]] const T& Value() const& {
        assert(Ok());
        return std::get<T>(state_);
    }
    [[nodiscard]] T&& Value() && {
        assert(Ok());
        return std::get<T>(std::move(state_));
    }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // Empty when there is a value.
    [[nodiscard]] const std::string& Reason() const {
        static const std::string kNone;
        return Ok() ? kNone : std::get<Failure>(state_).reason;
    }
    [[nodiscard]] Status ToStatus() const {
        if (Ok()) return {};
        return Failure{Reason()};
    }

  private:
    std::variant<T, Failure> state_;
};

}  // namespace vornex
