# Run-time settings of the sanitizer build; source this before running a
# test or fuzz binary of build-asan by hand:
#   source scripts/sanitizers/env.sh
# Every report stops the binary with a non-zero exit; the suppression files
# beside this one name the reports that come from system libraries.
_san_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1:${GLIMMORA_ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$_san_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$_san_dir/ubsan.supp"
for _sym in /usr/lib/llvm-16/bin/llvm-symbolizer /usr/lib/llvm-14/bin/llvm-symbolizer; do
  if [[ -x "$_sym" ]]; then
    export ASAN_SYMBOLIZER_PATH="$_sym"
    break
  fi
done
unset _san_dir _sym
