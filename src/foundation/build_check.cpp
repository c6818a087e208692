namespace tt { int build_check() { return 0; } }
