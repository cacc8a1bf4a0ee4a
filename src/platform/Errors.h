#pragma once
// The failures of the program. Every failure is an exception that carries its message as a program text (UTF-8),
// the way the failure box shows it; there are no error codes besides the system error number of EInOutError.

#include <exception>
#include <string>

namespace morvex {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text file failed; ErrorCode is the Windows system error number (2 file not found, 5 access denied, ...).
class EInOutError : public Exception {
public:
    explicit EInOutError(int errorCode);
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

// A text is not a whole number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Whole-file streams and the package reader.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
};

// A picture file that no registered decoder takes.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

}  // namespace morvex
