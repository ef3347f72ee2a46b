// The runner that Wine starts: everything happens in the stand-in host it links against.
extern "C" int SimulatorMain(int argc, char** argv);

int main(int argc, char** argv) {
  return SimulatorMain(argc, argv);
}
