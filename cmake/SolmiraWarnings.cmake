# Strict warnings for our own code only; JUCE's modules are compiled without them.
add_library(solmira_warnings INTERFACE)
target_compile_options(solmira_warnings INTERFACE -Wall -Wextra -Werror)
