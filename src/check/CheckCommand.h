#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "check/Problems.h"

// The command-line checker: `quillet --check [--spell] [--site FOLDER]
// PATH...`. Each PATH is a file or a folder; a folder is searched, with its
// sub-folders, for pages (extension starting with ".htm") and style sheets
// (".css", whose links alone are checked). One line per problem goes to
// `out`: "path:line:column: error|warning: message". The exit code is 1 when
// any problem is an error (or a file cannot be read), 0 otherwise, 2 on bad
// usage.
//
// Links resolve against a site folder: the one --site names; else, for a page
// found under a folder named, that folder (the innermost one); else the
// page's own folder. A missing target and one only in another letter case
// are errors; a #fragment the target lacks and a link out of the site folder
// are warnings.

// A page as the checkers get it: its path as printed, and its text (UTF-8,
// decoded as the editor decodes files); the site folder its links resolve
// against, and its own path in that folder ("/"-separated).
struct TCheckedPage {
    std::string path;
    std::string text;
    std::string siteRoot;
    std::string sitePath;
    bool styleSheet = false; // a .css file: only its links are checked
};

// What one run checks, for the checkers that look at the whole site.
struct TCheckRun {
    std::vector<TCheckedPage> pages;
    bool spell = false;
    std::vector<std::string> dictionaryFolders;
    std::string wordListPath; // the user's own words, for --spell
    std::string language;     // used when a page declares none
};

// A checker of the command line: the problems of one page of the run. Every
// checker runs over every page; one made for a run may keep what it learns
// from the run's pages (a link checker, the files the site has).
struct TPageChecker {
    const char* name;
    std::function<std::vector<TProblem>(const TCheckedPage& page)> check;
};

// The checkers `--check` runs for a run whose pages are read, in order: the
// HTML problems, spelling with --spell, then the links into the site.
std::vector<TPageChecker> CommandLineCheckers(const TCheckRun& run);

// Whether the command line asks for the checker (its first argument is
// --check); then no window is started.
bool IsCheckCommand(int argc, const char* const* argv);

// Runs `--check`; `args` are the arguments after the program name. `run`
// gives the dictionary folders, the word list and the fallback language.
int RunCheckCommand(const std::vector<std::string>& args, TCheckRun run, std::ostream& out, std::ostream& err);

// The program's `--check`: the system's dictionary folders and word list, the
// language of $LANG (else en-US) for pages that declare none, the standard
// output and error streams.
int RunCheckCommandLine(int argc, const char* const* argv);

// One problem line, as printed.
std::string ProblemLine(const std::string& path, const TProblem& p);
