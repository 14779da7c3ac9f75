# How long each test program takes when it runs whole (seconds, one process,
# the CI build under the sanitizers on a loaded machine). ctest runs each
# program as so many GoogleTest shards that each takes about
# VKALO_TEST_SHARD_SECONDS, the longest first; programs not named here run
# as one process. Measure again when a program's time changes much:
#   build-sanitize/<folder>/<program>_tests  (time it whole)
set(VKALO_TEST_SHARD_SECONDS 20)
set(VKALO_TEST_SECONDS
  vkalo_framework_app_tests=116
  vkalo_framework_ui_tests=84
  vkalo_platform_base_tests=57
  vkalo_framework_model_tests=30
  vkalo_platform_window_tests=19
  vkalo_statics_ui_tests=120
  qvpunch_tests=120
  qvsect_tests=120
  vkalo_qvsect_tests=60
  vkalo_qvsect_model_tests=60
  vkalo_qvsoil_model_tests=60
  qvsoil_tests=60
  vkalo_concrete_plates_tests=60
  vkalo_qvbeam_model_tests=60)
