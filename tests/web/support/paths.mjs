// Where the tests find the built page, the reference program, the configs.
import { existsSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const testsDir = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const projectDir = resolve(testsDir, '../..');
export const fixture = (name) => join(testsDir, 'fixtures', name);
export const example = join(projectDir, 'examples', 'q3config.cfg');

export function siteDir() {
  return process.env.ORDWELL_SITE || join(projectDir, 'build-web', 'site');
}

export function cliPath() {
  return process.env.ORDWELL_CLI || join(projectDir, 'build-web-native', 'cli', 'ordwell-cli');
}

// The real game configs: the folder the build knows (scripts/web-test.sh
// hands it over); none when it is not given or absent.
export function corpusFiles() {
  const dir = process.env.ORDWELL_CORPUS_DIR;
  if (!dir || !existsSync(dir)) return [];
  return readdirSync(dir).filter((name) => name.endsWith('.cfg')).sort().map((name) => join(dir, name));
}
