#pragma once
// The commands and options of the command line, as each command declares its own. CLI11 is header-only and large:
// behind this small interface it is compiled in two files (CommandLine.cpp and MorvexCli.cpp) rather than once in
// every command. The calls keep CLI11's names and meaning, so that a command reads as CLI11's documentation does.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace morvex::cli {

// A rule for a typed value: it returns an empty text when the value is right, else what is wrong with it.
// `description` is what the help shows beside the option.
struct CommandValidator {
    CommandValidator(std::function<std::string(std::string&)> rule, std::string description);
    std::function<std::string(std::string&)> rule;
    std::string description;
};

class CommandOption {
public:
    explicit CommandOption(CLI::Option& option);
    CommandOption* required();
    CommandOption* type_name(const std::string& name);
    // One way, as in CLI11: two options that refuse each other say it of each other.
    CommandOption* excludes(CommandOption* other);
    CommandOption* check(const CommandValidator& validator);

private:
    CLI::Option* option_;
};

// A command line, or one command of it, with the subcommands and options declared on it; it keeps them as long as it
// lives.
class Command {
public:
    explicit Command(CLI::App& app);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    Command* add_subcommand(const std::string& name, const std::string& description);
    CommandOption* add_option(const std::string& name, std::string& value, const std::string& description);
    CommandOption* add_option(const std::string& name, std::optional<std::string>& value,
                              const std::string& description);
    // An option that may be given more than once; each value in the order given.
    CommandOption* add_option(const std::string& name, std::vector<std::string>& values,
                              const std::string& description);
    CommandOption* add_flag(const std::string& name, bool& value, const std::string& description);
    // Called once the whole line is parsed, when the user chose this command.
    void callback(std::function<void()> action);

private:
    CommandOption* Kept(CLI::Option* option);

    CLI::App* app_;
    std::vector<std::unique_ptr<Command>> subcommands_;
    std::vector<std::unique_ptr<CommandOption>> options_;
};

}  // namespace morvex::cli
