namespace engine { int build_check() { return 0; } }
