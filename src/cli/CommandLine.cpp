#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <utility>

namespace morvex::cli {

CommandValidator::CommandValidator(std::function<std::string(std::string&)> rule, std::string description)
    : rule(std::move(rule)), description(std::move(description)) {}

CommandOption::CommandOption(CLI::Option& option) : option_(&option) {}

CommandOption* CommandOption::required() {
    option_->required();
    return this;
}

CommandOption* CommandOption::type_name(const std::string& name) {
    option_->type_name(name);
    return this;
}

CommandOption* CommandOption::excludes(CommandOption* other) {
    option_->excludes(other->option_);
    return this;
}

CommandOption* CommandOption::check(const CommandValidator& validator) {
    option_->check(CLI::Validator(validator.rule, validator.description));
    return this;
}

Command::Command(CLI::App& app) : app_(&app) {}

Command::~Command() = default;

Command* Command::add_subcommand(const std::string& name, const std::string& description) {
    subcommands_.push_back(std::make_unique<Command>(*app_->add_subcommand(name, description)));
    return subcommands_.back().get();
}

CommandOption* Command::add_option(const std::string& name, std::string& value, const std::string& description) {
    return Kept(app_->add_option(name, value, description));
}

CommandOption* Command::add_option(const std::string& name, std::optional<std::string>& value,
                                   const std::string& description) {
    return Kept(app_->add_option(name, value, description));
}

CommandOption* Command::add_option(const std::string& name, std::vector<std::string>& values,
                                   const std::string& description) {
    return Kept(app_->add_option(name, values, description));
}

CommandOption* Command::add_flag(const std::string& name, bool& value, const std::string& description) {
    return Kept(app_->add_flag(name, value, description));
}

void Command::callback(std::function<void()> action) {
    app_->callback(std::move(action));
}

CommandOption* Command::Kept(CLI::Option* option) {
    options_.push_back(std::make_unique<CommandOption>(*option));
    return options_.back().get();
}

}  // namespace morvex::cli
