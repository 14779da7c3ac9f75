# How long each test program takes when it runs whole: seconds in one
# process, in the CI build under the sanitizers, measured while all the
# machine's cores were busy. ctest runs each program as so many GoogleTest
# shards that each takes about VKALO_TEST_SHARD_SECONDS, the longest first;
# a program not named here runs as one process. Measure again when a
# program's time changes much (ctest prints each shard's time).
set(VKALO_TEST_SHARD_SECONDS 20)
set(VKALO_TEST_SECONDS
  vkalo_statics_ui_tests=190
  qvpunch_tests=55
  vkalo_qvpunch_ui_tests=55
  rozezud_tests=49
  vkalo_qvsect_ui_tests=46
  vkalo_qvbeam_ui_tests=46
  vkalo_qvsoil_ui_tests=40
  vkalo_framework_app_tests=37
  vkalo_framework_ui_tests=25
  vkalo_qvstat_ui_tests=20
  qvsect_tests=13
  qvstat_tests=13
  qvsoil_tests=10)
