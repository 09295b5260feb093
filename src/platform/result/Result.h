#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vornex {

// Why something could not be done, in words a log line or a message box can show.
struct Failure {
    std::string reason;
};

// A failure whose kind callers branch on, with the words for people.
template <typename Kind>
struct KindedFailure {
    Kind kind;
    std::string reason;
};

inline const std::string& ReasonOf(const Failure& failure) {
    return failure.reason;
}
template <typename Kind>
const std::string& ReasonOf(const KindedFailure<Kind>& failure) {
    return failure.reason;
}

// Success, or the failure `E` that says why not. [[nodiscard]] so that a
// failure a caller or the user should know of is not dropped on the way.
// `E` is Failure, a KindedFailure or a type with its own ReasonOf.
template <typename E>
class [[nodiscard]] StatusOf {
  public:
    StatusOf() = default;
    StatusOf(E failure) : failure_(std::move(failure)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const E& Error() const {
        assert(!Ok());
        return *failure_;
    }
    // Empty on success.
    [[nodiscard]] std::string Reason() const { return Ok() ? std::string() : ReasonOf(*failure_); }
    // The same outcome without the kind.
    [[nodiscard]] StatusOf<Failure> ToStatus() const {
        if (Ok()) return {};
        return Failure{Reason()};
    }

  private:
    std::optional<E> failure_;
};

using Status = StatusOf<Failure>;

// A value, or the failure `E` that says why there is none.
template <typename T, typename E = Failure>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}      // NOLINT
    Result(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    [[nodiscard]] T& Value() & {
        assert(Ok());
        return std::get<0>(state_);
    }
    [[nodiscard]] const T& Value() const& {
        assert(Ok());
        return std::get<0>(state_);
    }
    [[nodiscard]] T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    [[nodiscard]] const E& Error() const {
        assert(!Ok());
        return std::get<1>(state_);
    }
    // Empty when there is a value.
    [[nodiscard]] std::string Reason() const { return Ok() ? std::string() : ReasonOf(Error()); }
    [[nodiscard]] StatusOf<E> ToStatus() const {
        if (Ok()) return {};
        return Error();
    }

  private:
    std::variant<T, E> state_;
};

}  // namespace vornex
