// Entry point of the peekword program.
int main() { return 0; }
